// The one window procedure of every skinned window, and where an object's
// life ends: it holds the object (SkinHold) for each message, and an object
// whose window is destroyed (or whose skin is given back) inside one is
// deleted only when the last hold ends. It is also
// where every skin steps aside while high contrast is on.
#include "core/SkinWindow.h"
#include "core/AccessibleObject.h"
#include "core/ControlRegistry.h"
#include "core/DebugLog.h"
#include "core/HighContrast.h"
#include "core/WindowCalls.h"
#include "core/WindowThread.h"

LRESULT CALLBACK UIWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SkinWindow* object;
    if (!LookUpSkinWindow(hwnd, &object)) {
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
        if (RemoveSkinWindow(hwnd, object)) RetireSkinWindow(object);
        return CallPreviousProcedure(previous, hwnd, message, wParam, lParam);
    }
    if (IsWindowWorkMessage(message)) {
        RunWindowWork(wParam, lParam);
        return 0;
    }
    // Top-level windows hear of a change; any window may be the first to
    // paint after one, as the system repaints everything then.
    if (message == WM_PAINT || IsSettingMessage(message)) RefreshHighContrast();
    bool stock = HighContrastOn();
    SkinHold hold(object);
    if (stock != object->steppedAside) {
        object->steppedAside = stock;
        object->LookChanged();
    }
    if (object->released) return 0;
    // A control's accessible answers do not change with its look.
    if (message == WM_GETOBJECT || IsFactsQuestion(message, wParam, lParam)) {
        AccessibleFacts facts = {};
        if (object->TellAccessible(&facts)) {
            if (message != WM_GETOBJECT) {
                *(AccessibleFacts*)lParam = facts;
                return 1;
            }
            LRESULT answer;
            if (AnswerGetObject(hwnd, wParam, lParam, &answer)) return answer;
        }
        return CallPreviousProcedure(object->prevWndProc, hwnd, message, wParam, lParam);
    }
    if (message == AccessibleActionMessage()) {
        object->DoDefaultAction();
        return 0;
    }
    return stock ? object->StockLookProc(message, wParam, lParam) : object->WindowProc(message, wParam, lParam);
}
