// The stock click of a skinned button, wherever it comes from: the
// BN_CLICKED notice sent in the button's name. The button's procedure sends
// it for the mouse, Space, BM_CLICK and Alt+mnemonics while a message is
// forwarded to it; the dialog manager sends it for Enter right after asking
// the focused button for its dialog code. A hook on the thread sees the
// notice; it is set only for those moments, because under Wine every message
// sent on a hooked thread costs a round trip to the server (bench/).
#pragma once
#include <windows.h>

// What the hook does with a notice of a window on its thread: true when that
// window was watching for it (see SkinButton::NoticeClick); the hook then
// ends.
typedef bool (*ClickNoticed)(HWND window);

// The thread's hook is set from here until the matching UnwatchClicks, or
// until `noticed` has taken one notice. Calls nest; the thread's first
// watch names the function for all of them.
void WatchClicks(ClickNoticed noticed);
// The end of one WatchClicks of `thread`; from any thread.
void UnwatchClicks(DWORD thread);
// Posted to a button to end the watch it began for the dialog manager's Enter.
UINT EndClickWatchMessage();
