#include "core/WindowDpi.h"

namespace {

typedef UINT(WINAPI* DpiForWindowFn)(HWND);

// Systems before Windows 10 1607 have no GetDpiForWindow: the DLL would not
// load if it were imported.
DpiForWindowFn DpiForWindow() {
    static DpiForWindowFn volatile fn = nullptr;
    static volatile LONG looked = 0;
    if (!looked) {
        HMODULE user = GetModuleHandleA("user32.dll");
        fn = user ? (DpiForWindowFn)(void*)GetProcAddress(user, "GetDpiForWindow") : nullptr;
        InterlockedExchange(&looked, 1);
    }
    return fn;
}

}  // namespace

int WindowDpi(HWND window) {
    DpiForWindowFn fn = DpiForWindow();
    if (fn && window) {
        UINT dpi = fn(window);
        if (dpi) return (int)dpi;
    }
    return SystemDpi();
}

int SystemDpi() {
    // Threads that race here read the same value.
    static volatile LONG known = 0;
    if (known) return known;
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    if (dpi <= 0) return 96;
    known = dpi;
    return dpi;
}
