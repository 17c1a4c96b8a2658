// What lies beneath a control: its parent's painted skin, or the parent's
// own paint, at the control's place.
#pragma once
#include "core/SkinWindow.h"

// Paints it into `dc`, whose origin is the control's client origin. A parent
// with a background skin draws its image; any other parent is asked to erase
// and paint into `dc` (WM_ERASEBKGND, WM_PRINTCLIENT), which runs its code:
// the caller asks control->Released() afterwards.
void PaintParentBeneath(const SkinWindow* control, HDC dc);

// A control's off-screen bitmap, kept from paint to paint while the
// control's size stays: making one costs more under Wine than the paint.
struct BeneathBitmap {
    BeneathBitmap() : bitmap(nullptr), width(0), height(0) {}
    ~BeneathBitmap() {
        if (bitmap) DeleteObject(bitmap);
    }
    BeneathBitmap(const BeneathBitmap&) = delete;
    BeneathBitmap& operator=(const BeneathBitmap&) = delete;
    HBITMAP bitmap;
    int width, height;
};

// The control's client area off the screen, what lies beneath it painted
// there first: the control draws its look over `dc`, and Show() puts the
// whole on `target` in one blit, so nothing of the last paint stays and
// nothing flickers. `dc` is null when not `wanted` or without memory for it:
// the control then draws on `target` itself. The caller asks
// control->Released() after making it, and before Show().
class BeneathBuffer {
public:
    BeneathBuffer(const SkinWindow* control, HDC target, BeneathBitmap& kept, bool wanted = true);
    ~BeneathBuffer();
    BeneathBuffer(const BeneathBuffer&) = delete;
    BeneathBuffer& operator=(const BeneathBuffer&) = delete;
    void Show() const;
    HDC dc;

private:
    HDC target;
    HGDIOBJ old;
    RECT client;
};
