#include "core/WindowDpi.h"
#include "core/ScreenDpi.h"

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
    return ScreenDpi();
}
