// The colours of the dialogs' three texts: built in, or the script's own from
// SetDlgTextColors for the rest of the run.
#pragma once
#include <windows.h>
#include "plugin/Stack.h"

enum DialogText { TitleColor, MessageColor, DetailColor, DialogTextCount };

// The script's colours for every dialog (ColorText.h); an empty, unreadable
// or "none" one brings back the built-in colour.
void SetScriptTextColors(const PluginChar* const texts[DialogTextCount]);
// A text's colour over the dialog's picture; on the plain fill that stands in
// for a picture that cannot be loaded, the built-in dark title, red message
// and black detail, which read there whatever the picture's colours were.
COLORREF DialogTextColor(DialogText text, bool overPicture);
