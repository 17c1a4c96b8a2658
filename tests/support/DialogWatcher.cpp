/*
 * A second thread polls for a dialog of the constructing thread, lets it settle, runs the action
 * and waits for the dialog to close. The watcher must therefore exist before the blocking call
 * that shows the dialog. The second thread writes dialog and rescued, so the test reads them after
 * Join.
 */
#include "support/DialogWatcher.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {
struct Search {
    HWND found;
};
BOOL CALLBACK Visit(HWND hwnd, LPARAM param) {
    char name[16] = {0};
    GetClassNameA(hwnd, name, sizeof(name));
    if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(hwnd)) {
        ((Search*)param)->found = hwnd;
        // Ends the enumeration, so the first visible dialog found is the one returned.
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND FindThreadDialog(DWORD threadId) {
    Search search = {nullptr};
    EnumThreadWindows(threadId, Visit, (LPARAM)&search);
    return search.found;
}

DialogWatcher::DialogWatcher(std::function<void(HWND)> action_, int waitMs_)
    : dialog(nullptr), rescued(false), action(action_), threadId(GetCurrentThreadId()), waitMs(waitMs_) {
    // Started in the body, once the initialiser list has set the fields that Run reads.
    thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

DialogWatcher::~DialogWatcher() { Join(); }

void DialogWatcher::Join() {
    if (!thread) return;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    thread = nullptr;
}

DWORD WINAPI DialogWatcher::Run(void* self) {
    DialogWatcher* w = (DialogWatcher*)self;
    // The condition itself stores the handle. On a timeout dialog stays null and the action is not
    // run.
    if (!WaitUntil([w] { return (w->dialog = FindThreadDialog(w->threadId)) != nullptr; }, w->waitMs)) return 0;
    // Keys sent before the focus came are lost; a reading taken before the
    // paints is of the stock look.
    HWND d = w->dialog;
    WaitUntil([d] { return !IsWindow(d) || (Painted(d) && HasKeyboardFocus(d)); });
    if (w->action) w->action(d);
    WaitUntil([d] { return !IsWindow(d); });
    if (IsWindow(d)) {
        w->rescued = true;
        PostMessageA(w->dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

RECT ControlRect(HWND dialog, int id) {
    RECT d, c = {0, 0, 0, 0};
    GetWindowRect(dialog, &d);
    // For a missing control the call fails and the rectangle stays all zero, without the shift.
    if (GetWindowRect(GetDlgItem(dialog, id), &c)) OffsetRect(&c, -d.left, -d.top);
    return c;
}

std::string ControlPoint(HWND dialog, int id) {
    RECT c;
    GetWindowRect(GetDlgItem(dialog, id), &c);
    return std::to_string((c.left + c.right) / 2) + " " + std::to_string((c.top + c.bottom) / 2);
}

std::wstring WindowTextW(HWND hwnd) {
    WCHAR text[2048] = {0};
    GetWindowTextW(hwnd, text, 2048);
    return text;
}
