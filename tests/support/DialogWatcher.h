// The dialog exports block in their modal loop: a second thread finds the
// dialog the test thread shows and acts on it (reads it, sends real input).
#pragma once
#include <windows.h>
#include <functional>
#include <string>

class DialogWatcher {
public:
    // Waits up to `waitMs` for a visible dialog of the calling thread and
    // until it has the keyboard focus and nothing left to paint, then runs
    // `action` with it on the second thread. A dialog still open 10 s after
    // the action is cancelled, so that a failed test cannot hang.
    explicit DialogWatcher(std::function<void(HWND)> action, int waitMs = 10000);
    ~DialogWatcher();
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;
    void Join();
    HWND dialog;   // null when none showed up
    bool rescued;  // the action did not end the dialog: the watcher cancelled it

private:
    static DWORD WINAPI Run(void* self);
    std::function<void(HWND)> action;
    DWORD threadId;
    int waitMs;
    HANDLE thread;
};

// A visible top-level dialog (#32770) of the thread, or null.
HWND FindThreadDialog(DWORD threadId);
// A control's rectangle relative to the dialog's top-left corner.
RECT ControlRect(HWND dialog, int id);
// The control's centre in screen coordinates, as "X Y" for xdotool.
std::string ControlPoint(HWND dialog, int id);
std::wstring WindowTextW(HWND hwnd);
