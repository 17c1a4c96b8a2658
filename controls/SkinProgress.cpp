#include <new>
#include "controls/SkinProgress.h"
#include <commctrl.h>
#include "controls/ProgressPainting.h"
#include "core/ControlRegistry.h"

SkinProgress::SkinProgress(int autoDelete_)
    : SkinWindow(autoDelete_), minimum(0), maximum(100), position(0), look(DefaultLook) {
    typeName = "Progress";
}

SkinProgress::~SkinProgress() {}

bool SkinProgress::Attach(HWND window) {
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_CLIPSIBLINGS);
    return HookWndProc();
}

bool SkinProgress::AttachDefault(HWND window) {
    if (!IsWindow(window)) return false;
    hwnd = window;
    look = DefaultLook;
    return Attach(window);
}

bool SkinProgress::AttachImages(HWND window, const PluginChar* background, const PluginChar* fill) {
    if (!IsWindow(window)) return false;
    if (!backgroundFile.Set(background) || !fillFile.Set(fill)) return false;
    hwnd = window;
    look = ImageLook;
    return Attach(window);
}

LRESULT SkinProgress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        // The paint asks the window for its text and font, which may destroy
        // it: the object stays until this call returns (UIWndProc).
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) {
            if (look == ImageLook) PaintImageLook(*this, dc);
            else PaintDefaultLook(*this, dc);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case PBM_SETPOS: {
        int previous = position;
        position = (int)wParam;
        InvalidateRect(hwnd, nullptr, FALSE);
        return (LRESULT)previous;
    }
    case PBM_SETRANGE32: {
        LRESULT previous = MAKELRESULT(LOWORD(minimum), LOWORD(maximum));
        minimum = (int)wParam;
        maximum = (int)lParam;
        return previous;
    }
    default:
        return Forward(message, wParam, lParam);
    }
}

LRESULT SkinProgress::StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == PBM_SETPOS) position = (int)wParam;
    if (message == PBM_SETRANGE32) {
        minimum = (int)wParam;
        maximum = (int)lParam;
    }
    return Forward(message, wParam, lParam);
}

void SkinProgress::LookChanged() {
    if (!SteppedAside()) return;
    Forward(PBM_SETRANGE32, (WPARAM)minimum, (LPARAM)maximum);
    if (!Released()) Forward(PBM_SETPOS, (WPARAM)position, 0);
}

void SkinProgressBar(void* context) {
    ProgressJob& job = *(ProgressJob*)context;
    if (FindSkin(job.window)) return;
    SkinProgress* bar = new (std::nothrow) SkinProgress(1);
    if (!bar) return;
    bool attached = job.fill ? bar->AttachImages(job.window, job.background, job.fill) : bar->AttachDefault(job.window);
    // An object whose window could not be taken over belongs to nobody.
    if (!attached) delete bar;
}
