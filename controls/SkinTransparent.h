// A static text, check box or radio button drawn over what lies beneath it
// (controls/ParentBeneath.h) in the author's colour. It paints itself whole
// into a memory bitmap and copies that at once, after every change the stock
// control would paint for (text, check, press, focus, enable, keyboard
// cues), so nothing of an earlier look stays.
#pragma once
#include "controls/CheckLayout.h"
#include "controls/ParentBeneath.h"
#include "core/SkinWindow.h"

class SkinTransparent : public SkinWindow {
public:
    static const char* const TypeName;

    SkinTransparent();
    ~SkinTransparent() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // False, and nothing attached, when the window is no text, check box or
    // radio button, or cannot be taken over.
    bool Attach(HWND window, COLORREF color);
    // A new colour for an attached control, shown at once.
    void SetColor(COLORREF color);
    // The whole look into `dc`.
    void Paint(HDC dc);

    COLORREF color;
    TransparentKind kind;

protected:
    // The mark of a check box or radio button: its size, and its drawing for
    // the button's BM_GETSTATE word.
    virtual SIZE MarkSize(HDC dc);
    virtual void PaintMark(HDC dc, const RECT& box, LRESULT buttonState);
    void Repaint();
    bool hover;

private:
    void PaintText(HDC dc, const RECT& client);
    void PaintButton(HDC dc, const RECT& client);
    LRESULT ForwardAndRepaint(UINT message, WPARAM wParam, LPARAM lParam);
    // Messages forwarded now whose stock paint is to be covered.
    int forwarding;
    BeneathBitmap beneath;
};

// The messages after which the stock control has painted (or invalidated)
// its own look.
bool ChangesStockLook(UINT message);
