// The two button captions of each message dialog: built in (code page 936
// bytes), or the script's own from SetDlgBtnText for the rest of the run.
#pragma once
#include <windows.h>

// Sets a dialog button's caption: the script's text for that built-in
// caption if it gave one, else the built-in caption itself.
void SetDialogCaption(HWND button, const char* builtInCaption);
