// A static text drawn with GDI+ in the device context's text colour (or one
// its owner sets), wrapped, over whatever is beneath it.
#pragma once
#include "core/SkinWindow.h"

class SkinLabel : public SkinWindow {
public:
    SkinLabel();
    ~SkinLabel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Registers, then subclasses; false, and nothing attached, when either
    // cannot be done. The dialogs pass only their own controls.
    bool Attach(HWND window);
    // The text into any device context, in `color` or else that context's
    // text colour; its lines in the control's top `areaHeight` pixels when
    // that is less.
    void PaintText(HDC dc, int areaHeight = 0);

    DWORD color;  // ARGB; 0: the device context's
};
