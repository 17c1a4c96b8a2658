// What the image button and the hyperlink share: the state word, a paint at
// once after every change of it, and the mouse and focus messages they
// handle alike.
#pragma once
#include "controls/ControlState.h"
#include "core/SkinWindow.h"

class StateSkin : public SkinWindow {
public:
    StateSkin();
    // The whole look, into any device context.
    virtual void Paint(HDC dc) = 0;
    // Back from the stock look: the state word is read from the window again,
    // as the stock control kept it meanwhile.
    void LookChanged() override;

    // The text's colour of the state's look (ARGB; no alpha draws no text).
    DWORD TextColor() const { return textColors[StateIndex(state)]; }
    // New colours in the order of StateLook, shown at once.
    void SetTextColors(const DWORD colors[LookCount]);

    unsigned state;
    DWORD textColors[LookCount];
    // The last press landed on this control and has not been released yet:
    // a release without it (the press was on a control since destroyed) is
    // no click.
    bool pressedHere;

protected:
    // Paints through the window's own device context, unless the stock
    // control has the look; answers 0.
    LRESULT Repaint();
    // Sets hover and asks for the notification that ends it.
    void Hover();
    // True, with the message's answer in `result`, for the messages both
    // controls handle the same way.
    bool HandleShared(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};
