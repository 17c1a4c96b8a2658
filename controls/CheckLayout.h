// Where a check box or radio button puts its box and its text.
#pragma once
#include <windows.h>

struct CheckLayout {
    RECT box;   // the mark
    RECT text;  // the caption's room
};

// The box of `boxSize` at the left (at the right with BS_LEFTTEXT), centred
// in height unless BS_TOP or BS_BOTTOM says otherwise; the text beside it
// after a gap, over the whole height.
CheckLayout LayOutCheck(const RECT& client, SIZE boxSize, int gap, LONG style);

// The controls that draw over what lies beneath them.
enum TransparentKind { TransparentNone, TransparentText, TransparentCheck, TransparentRadio };
// What kind a window is: a static of text, a check box (two- or three-state),
// a radio button; TransparentNone for anything else (push-like, owner-drawn,
// bitmap or icon buttons and statics).
TransparentKind TransparentKindOf(HWND window);
// A check box of three states (BS_3STATE, BS_AUTO3STATE).
bool IsThreeState(LONG style);
