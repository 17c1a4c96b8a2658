#include "core/SkinWindow.h"
#include <string.h>
#include "core/ControlRegistry.h"
#include "core/DebugLog.h"
#include "core/WindowCalls.h"
#include "core/WindowHandle.h"
#include "plugin/RuleCheck.h"

const char* const ForwardTag = "Forward";

static volatile LONG g_skinObjects = 0;

LONG SkinObjectsAlive() { return InterlockedCompareExchange(&g_skinObjects, 0, 0); }

void SkinWindow::BecomeForward() {
    typeName = ForwardTag;
    if (counted) InterlockedDecrement(&g_skinObjects);
    counted = false;
}

SkinWindow::SkinWindow()
    : hwnd(nullptr), prevWndProc(nullptr), typeName(""), depth(0), released(false), steppedAside(false), counted(true) {
    InterlockedIncrement(&g_skinObjects);
}

// Whether this thread may touch the object: its window's thread, or any
// thread once the window is gone or before it was attached.
static bool OnWindowThread(HWND hwnd) {
    DWORD owner = hwnd ? GetWindowThreadProcessId(hwnd, nullptr) : 0;
    return !owner || owner == GetCurrentThreadId();
}

SkinWindow::~SkinWindow() {
    CHECK_RULE(depth == 0);
    if (counted) InterlockedDecrement(&g_skinObjects);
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

bool SkinWindow::TellAccessible(AccessibleFacts*) { return false; }

void SkinWindow::DoDefaultAction() {}

LRESULT SkinWindow::Forward(UINT message, WPARAM wParam, LPARAM lParam) {
    if (released) return 0;
    return CallPreviousProcedure(prevWndProc, hwnd, message, wParam, lParam);
}

SkinHold::SkinHold(SkinWindow* object_) : object(object_) {
    CHECK_RULE(OnWindowThread(object->hwnd));
    ++object->depth;
}

SkinHold::~SkinHold() {
    if (--object->depth == 0 && object->released) delete object;
}

void RetireSkinWindow(SkinWindow* object) {
    CHECK_RULE(OnWindowThread(object->hwnd));
    object->released = true;
    if (object->depth == 0) delete object;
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
        RetireSkinWindow(held);
        return true;
    }
    // Ours already under another handle value: a second attach would make
    // UIWndProc its own previous procedure.
    if (HasSkinProcedure(hwnd)) return false;
    // The entry and the procedure appear together: no other thread finds the
    // entry while this one still writes the object, and a release on the
    // window's thread meets a whole skin (or none).
    return AddSkinWindowWith(hwnd, this, Publish);
}

// Under RegistryLock, the entry made: swaps the procedure, which sends
// nothing. The window's own thread may forward through prevWndProc the
// moment UIWndProc is in place, and waits for the lock to find the entry.
bool SkinWindow::Publish(SkinWindow* object) {
    HWND window = object->hwnd;
    object->prevWndProc = (WNDPROC)GetWindowProcedure(window);
    WNDPROC previous = (WNDPROC)SetWindowProcedure(window, UIWndProc);
    if (!previous) {
        object->prevWndProc = nullptr;
        return false;
    }
    // Someone changed it in between.
    object->prevWndProc = previous;
    return true;
}

SkinWindow* FindSkin(HWND window) {
    SkinWindow* held = FindSkinWindow(window);
    return held && !held->IsKind(ForwardTag) ? held : nullptr;
}
