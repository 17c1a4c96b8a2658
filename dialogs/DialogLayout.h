// What tells the four message dialogs apart, and the layout and skinning
// steps they share.
#pragma once
#include "dialogs/DialogCaptions.h"
#include "dialogs/MessageDialog.h"

struct DialogLook {
    int messageTop;        // y of the message line
    bool detailLine;       // shown and painted by a label; else hidden
    bool warningIcon;      // the yellow triangle; else the red sign
    DialogKind kind;       // whose captions the buttons show
};

// Places, labels and skins the nine controls of an initialised dialog, makes
// its two fonts and gives the left button the focus: OnInitDialog then
// answers FALSE, so that the platform leaves the focus there.
void LayOutDialog(MessageDialog& dialog, const DialogLook& look);
