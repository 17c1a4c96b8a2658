// The two button captions of each message dialog: built in (code page 936
// bytes), or the script's own from SetDlgBtnText for the rest of the run.
#pragma once
#include <windows.h>
#include "plugin/Stack.h"

enum DialogKind { VersionKind, RunningKind, DiskSpaceKind, WarningKind };

enum CaptionSide { LeftCaption, RightCaption };

// Sets a dialog button's caption: the script's text for it if it gave one,
// else the built-in caption.
void SetDialogCaption(HWND button, DialogKind dialog, CaptionSide side);
// The script's captions for the dialog it names ("Version", "Runing",
// "DiskSpace", "Warning"); an unknown name changes nothing. An empty text
// brings back the built-in caption.
void SetScriptCaptions(const PluginChar* name, const PluginChar* left, const PluginChar* right);
