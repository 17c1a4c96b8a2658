#include "controls/SkinBackground.h"
#include "core/ControlRegistry.h"
#include "core/ImageDrawing.h"
#include "core/WindowCalls.h"

const char* const SkinBackground::TypeName = "Background";

SkinBackground::SkinBackground() : stockLook(false) { typeName = TypeName; }

SkinBackground::~SkinBackground() {}

bool SkinBackground::Attach(HWND window, const PluginChar* path) {
    // A background without its image would answer "sucess" and show nothing.
    if (!imagePath.Set(path)) return false;
    hwnd = window;
    // False for a window of another process, which cannot be subclassed.
    return Subclass();
}

bool SkinBackground::SetImage(const PluginChar* path) {
    if (!imagePath.Set(path)) return false;
    // Transparent texts on it paint over what is beneath them.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return true;
}

bool SkinBackground::DrawBackground(HWND window, HDC dc) {
    // The whole window, frame included: on a framed window the image runs
    // past the client area's right and bottom edges.
    return DrawFileOverWindow(window, dc, background, imagePath.c_str());
}

LRESULT SkinBackground::PaintStockLook(WPARAM wParam, LPARAM lParam) {
    // Erased anew at the change: the last erase was ours, which erased nothing.
    if (!stockLook) InvalidateRect(hwnd, nullptr, TRUE);
    stockLook = true;
    return Forward(WM_PAINT, wParam, lParam);
}

LRESULT SkinBackground::Drag(WPARAM wParam, LPARAM lParam) {
    // The system's move loop runs inside this call and dispatches messages:
    // a timer of the page may change the page meanwhile, and this window
    // goes with it.
    // The top-level window this one lies in moves, whichever installer window
    // the latest InitBkSkin named.
    SendMessageA(GetAncestor(hwnd, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    if (Released()) return 0;
    return Forward(WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT SkinBackground::StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) return Drag(wParam, lParam);
    return Forward(message, wParam, lParam);
}

LRESULT SkinBackground::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        // Without a loadable image the window keeps its stock look, so that
        // nothing on it is left over unpainted.
        WindowPicture picture(hwnd, background, imagePath.c_str());
        if (!picture.Ready()) return PaintStockLook(wParam, lParam);
        stockLook = false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        picture.Paint(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        if (stockLook) return Forward(message, wParam, lParam);
        return 1;
    case WM_LBUTTONDOWN:
        return Drag(wParam, lParam);
    default:
        return Forward(message, wParam, lParam);
    }
}
