// A static text drawn with GDI+ in the colour its parent gives it, wrapped,
// over whatever is beneath it.
#pragma once
#include "core/SkinWindow.h"

class SkinLabel : public SkinWindow {
public:
    explicit SkinLabel(int autoDelete);
    ~SkinLabel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Registers, then subclasses; false, and nothing attached, when either
    // cannot be done. The dialogs pass only their own controls.
    bool Attach(HWND window);
    // The text into any device context, in the text colour the parent sets
    // in it (WM_CTLCOLORSTATIC).
    void PaintText(HDC dc);
};
