// The stock click of a skinned button, wherever it comes from: the
// BN_CLICKED notice the button's parent gets for it. The button's procedure
// sends it for the mouse, Space, BM_CLICK and Alt+mnemonics; the dialog
// manager sends it in the button's name for Enter. A hook that sees the
// parent's answer to it runs the button's script function right after, on
// the parent's thread.
#pragma once
#include <windows.h>

// One more button on this thread has a click function: the thread's hook is
// set with the first. False when the system refused the hook.
bool WatchClicks();
// One button of `thread` fewer; the hook goes with the last. Any thread.
void UnwatchClicks(DWORD thread);
