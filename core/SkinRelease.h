// Giving skinned windows back their own procedures (the end of a run, exports/Shutdown.h).
#pragma once
#include <windows.h>

// Every registered window gets back the procedure it had before it was
// skinned and its object is destroyed, each on the window's own thread
// (core/WindowThread.h). A window that someone subclassed after us still
// calls UIWndProc as its previous procedure: it keeps an entry that only
// forwards, which a later skin takes over. Nothing is left for a window that
// is gone. One wait of 5 s at most for the whole walk: a window whose thread
// does not answer in it keeps its skin (SkinObjectsAlive counts it).
void ReleaseSkinWindows();
