// A check box or radio button whose mark is a frame of an image strip, drawn
// with its alpha over what lies beneath, its text in the author's colour.
//
// The strip holds frames of equal height stacked from top to bottom, four
// per check value: normal, hover, pressed, disabled, first unchecked, then
// checked, then (three-state check boxes only) indeterminate. So 8 frames,
// or 12 for BS_3STATE and BS_AUTO3STATE.
#pragma once
#include "controls/SkinTransparent.h"
#include "core/ImageFile.h"
#include "core/ImageStore.h"
#include "core/OwnedText.h"

class SkinCheck : public SkinTransparent {
public:
    static const char* const TypeName;

    SkinCheck();
    ~SkinCheck() override;

    // False, and nothing attached, for a window that is no check box or
    // radio button, without memory for the path, or that cannot be taken over.
    bool Attach(HWND window, const PluginChar* path, COLORREF color);
    // A new strip for an attached control, shown at once. False, and the old
    // one kept, without memory for the path.
    bool SetImage(const PluginChar* path);

    OwnedText imagePath;

protected:
    SIZE MarkSize(HDC dc) override;
    void PaintMark(HDC dc, const RECT& box, LRESULT buttonState) override;

private:
    // The strip from the image store, taken by MarkSize for PaintMark and
    // let go after it; the art chosen for the window's DPI.
    ImageHold strip;
    int stripPercent;
};

// The frames a strip holds for a control of this style: 8, or 12 with a
// third state.
int CheckFrameCount(LONG style);
// The frame for a BM_GETSTATE word, the window's style and the hover.
int CheckFrame(LRESULT buttonState, LONG style, bool hover);
