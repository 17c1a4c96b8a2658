#include "controls/DialogSkin.h"
#include "core/ControlRegistry.h"
#include "core/ImageSource.h"
#include "core/WindowCalls.h"
#include "plugin/Globals.h"

const char* const DialogSkin::TypeName = "DialogSkin";

DialogSkin::DialogSkin(int autoDelete_) : SkinWindow(autoDelete_) { typeName = TypeName; }

DialogSkin::~DialogSkin() {}

bool DialogSkin::Attach(HWND window, const PluginChar* path) {
    // A background without its image would answer "sucess" and show nothing.
    if (!imagePath.Set(path)) return false;
    hwnd = window;
    // False for a window of another process, which cannot be subclassed.
    return Subclass();
}

void DialogSkin::DrawBackground(HWND window, HDC dc) {
    // The whole window, frame included: on a framed window the image runs
    // past the client area's right and bottom edges.
    DrawFileOverWindow(window, dc, imagePath.c_str());
}

LRESULT DialogSkin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        DrawBackground(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN: {
        // The system's move loop runs inside this call and dispatches
        // messages: a timer of the page may change the page meanwhile, and
        // this window and object go with it.
        HWND window = hwnd;
        SendMessageA(g_hwndParent, WM_NCLBUTTONDOWN, HTCAPTION, 0);
        if (!StillAttached(window)) return 0;
        return Forward(message, wParam, lParam);
    }
    default:
        return Forward(message, wParam, lParam);
    }
}
