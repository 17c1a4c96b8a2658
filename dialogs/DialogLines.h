// The title and the message of a dialog: painted as the detail line is, in
// whole lines that end with an ellipsis where the room ends, in the colour
// the dialog gives its statics.
#pragma once
#include "controls/SkinLabel.h"

class DialogLines : public SkinLabel {
public:
    // The lines are laid out in the control's top `areaHeight` pixels (all
    // of it when 0), so that none reaches a text below it.
    explicit DialogLines(int areaHeight);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int areaHeight;
};

// Takes over a static of the dialog; it keeps its stock look when that
// cannot be done.
void LayOutDialogLines(HWND control, int areaHeight);
