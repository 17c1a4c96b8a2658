#include "core/SkinWindow.h"
#include <string.h>
#include "core/ControlRegistry.h"
#include "core/DebugLog.h"
#include "core/SkinRelease.h"
#include "core/WindowCalls.h"
#include "core/WindowHandle.h"

SkinWindow::SkinWindow(int autoDelete_)
    : hwnd(nullptr), prevWndProc(nullptr), autoDelete(autoDelete_), typeName(""), depth(0), released(false),
      destroyWhenOut(false), steppedAside(false) {}

SkinWindow::~SkinWindow() {
    hwnd = nullptr;
    typeName = "";
}

bool SkinWindow::IsKind(const char* tag) const { return strcmp(typeName, tag) == 0; }

// Every class replaces it; a bare SkinWindow is what DllUnInitalize leaves
// for a window subclassed again by someone else, and only passes messages on.
LRESULT SkinWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) { return Forward(message, wParam, lParam); }

LRESULT SkinWindow::StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return Forward(message, wParam, lParam);
}

void SkinWindow::LookChanged() {}

LRESULT SkinWindow::Forward(UINT message, WPARAM wParam, LPARAM lParam) {
    if (released) return 0;
    return CallPreviousProcedure(prevWndProc, hwnd, message, wParam, lParam);
}

void RetireSkinWindow(SkinWindow* object, bool destroy) {
    object->released = true;
    object->destroyWhenOut = destroy;
    if (destroy && object->depth == 0) delete object;
}

bool HasSkinProcedure(HWND hwnd) { return (WNDPROC)GetWindowProcedure(hwnd) == UIWndProc; }

bool SkinWindow::HookWndProc() {
    if (!hwnd || !IsWindow(hwnd)) {
        // "HookWndProc句柄为空！\n" in code page 936
        DebugLog("HookWndProc\xBE\xE4\xB1\xFA\xCE\xAA\xBF\xD5\xA3\xA1\n");
        return false;
    }
    return Subclass();
}

bool SkinWindow::Subclass() {
    hwnd = FullWindowHandle(hwnd);
    // A short value that names no window of this process.
    if (!hwnd) return false;
    SkinWindow* held;
    if (LookUpSkinWindow(hwnd, &held)) {
        // Left by DllUnInitalize under a procedure subclassed after ours: that
        // one still hands its messages to UIWndProc, so this object takes the
        // entry's place and its way on. Only on the window's thread, which the
        // exports see to (core/WindowThread.h).
        if (!held || !held->IsKind(ForwardTag) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId())
            return false;
        prevWndProc = held->prevWndProc;
        if (!RegisterSkinWindow(hwnd, this)) {
            prevWndProc = nullptr;
            return false;
        }
        RetireSkinWindow(held, true);
        return true;
    }
    // Ours already under another handle value: a second attach would make
    // UIWndProc its own previous procedure.
    if (HasSkinProcedure(hwnd) || !AddSkinWindow(hwnd, this)) return false;
    // Known before the swap: the window's own thread may forward through it
    // the moment UIWndProc is in place.
    prevWndProc = (WNDPROC)GetWindowProcedure(hwnd);
    WNDPROC previous = (WNDPROC)SetWindowProcedure(hwnd, UIWndProc);
    if (!previous) {
        RemoveSkinWindow(hwnd, this);
        prevWndProc = nullptr;
        return false;
    }
    // Written again only if someone changed it in between: once UIWndProc is
    // in place, the window's thread may destroy the window and this object.
    if (previous != prevWndProc) prevWndProc = previous;
    return true;
}

SkinWindow* FindSkin(HWND window) {
    SkinWindow* held = FindSkinWindow(window);
    return held && !held->IsKind(ForwardTag) ? held : nullptr;
}
