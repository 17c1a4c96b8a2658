// The one window procedure of every skinned window.
#include "core/SkinWindow.h"
#include "core/ControlRegistry.h"
#include "core/DebugLog.h"
#include "core/SkinRelease.h"
#include "core/WindowCalls.h"

// The system names a window by its full handle; a script may have skinned it
// by another value the system takes for it: its low word, alone or with the
// upper word all ones. The entry is then under that value.
static bool FindEntry(HWND* hwnd, SkinWindow** object) {
    UINT_PTR low = LOWORD(*hwnd);
    HWND forms[3] = {*hwnd, (HWND)(0xFFFF0000u | low), (HWND)low};
    for (HWND form : forms)
        if (LookUpSkinWindow(form, object)) {
            *hwnd = form;
            return true;
        }
    return false;
}

LRESULT CALLBACK UIWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SkinWindow* object;
    if (!FindEntry(&hwnd, &object)) {
        if (!IsWindow(hwnd)) return 0;
        char text[128] = {0};
        // "UIWndProc没有找到%d窗口\n" in code page 936
        wsprintfA(text, "UIWndProc\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD%d\xB4\xB0\xBF\xDA\n", (int)(INT_PTR)hwnd);
        DebugLog(text);
        // An unvalidated window gets WM_PAINT again at once, for ever.
        if (message == WM_PAINT) ValidateRect(hwnd, nullptr);
        return 0;
    }
    if (!object) return 0;
    if (message == WM_NCDESTROY) {
        WNDPROC previous = object->prevWndProc;
        if (RemoveSkinWindow(hwnd, object) && object->autoDelete) delete object;
        return CallPreviousProcedure(previous, hwnd, message, wParam, lParam);
    }
    if (message == g_releaseMessage && message) {
        if ((SkinWindow*)lParam == object) ReleaseSkinWindow(hwnd, object);
        return 0;
    }
    return object->WindowProc(message, wParam, lParam);
}
