// The thread rule, the one place it is kept.
//
// A skin object is read and written only on its window's thread: there
// UIWndProc runs its WindowProc, and nothing else touches it meanwhile. An
// export called on another thread (a section on the install thread) that
// changes an existing skin, re-skins it, adopts it or gives it back, hands
// that work to the window's thread with RunOnWindowThread and waits for it.
// A new skin is the one exception: the export's thread makes the object
// whole, the subclass publishes it, and from then on the export's thread
// never touches it. Locks (core/Lock.h) guard the shared maps and tables,
// never an object, and are never held across a call that can send a message.
#pragma once
#include <windows.h>

typedef void (*WindowWork)(void* context);

// Runs `work` on the thread that owns `window` and waits for it: at once on
// that thread, else through a message that UIWndProc takes. False when it
// did not run and never will: the window is gone or its messages no longer
// reach UIWndProc, or its thread did not take the message within 5 s.
[[nodiscard]] bool RunOnWindowThread(HWND window, WindowWork work, void* context);
// The same with a deadline (GetTickCount) instead of 5 s: false at once when
// it has passed.
[[nodiscard]] bool RunOnWindowThreadBy(HWND window, WindowWork work, void* context, DWORD deadline);

// Where an export's skin work runs: on the window's thread when the window
// has an entry already (a skin, or what DllUnInitalize left), else on this
// one (a new skin). False when it did not run.
[[nodiscard]] bool RunSkinWork(HWND window, WindowWork work, void* context);

// The typed form: runs `work()`, a lambda or functor, as RunSkinWork does.
template <class Work>
[[nodiscard]] bool RunSkinWork(HWND window, Work& work) {
    return RunSkinWork(window, [](void* context) { (*(Work*)context)(); }, &work);
}

// UIWndProc's side: the message, and the work it carries.
bool IsWindowWorkMessage(UINT message);
void RunWindowWork(WPARAM serial, LPARAM request);
