// The stock click of a skinned button, wherever it comes from: the
// BN_CLICKED notice sent in the button's name. The button's procedure sends
// it for the mouse, Space, BM_CLICK and Alt+mnemonics while a message is
// forwarded to it; the dialog manager sends it for Enter right after asking
// the focused button for its dialog code. A hook on the thread sees the
// notice; it is set only for those moments, because under Wine every message
// sent on a hooked thread costs a round trip to the server (bench/).
#pragma once
#include <windows.h>

// The thread's hook is set from here until the matching UnwatchClicks, or
// until it has seen one notice for a button that watches (see
// SkinButton::NoticeClick). Calls nest.
void WatchClicks();
// The end of one WatchClicks of `thread`; from any thread.
void UnwatchClicks(DWORD thread);
// Posted to a button to end the watch it began for the dialog manager's Enter.
UINT EndClickWatchMessage();
