// Giving skinned windows back their own procedures (DllUnInitalize).
#pragma once
#include <windows.h>

class SkinWindow;

// Every registered window gets back the procedure it had before it was
// skinned and its object is destroyed, each on the window's own thread (the
// only thread on which the object can be in use). A window that someone
// subclassed after us still calls UIWndProc as its previous procedure: it
// keeps an entry that only forwards. Nothing is left for a window that is gone.
void ReleaseSkinWindows();

// The message that asks a window's own thread to release its object; lParam
// is the object, so that a late one leaves a newer object alone. 0 until the
// first DllUnInitalize.
extern UINT g_releaseMessage;
// One window, on its own thread.
void ReleaseSkinWindow(HWND hwnd, SkinWindow* object);
