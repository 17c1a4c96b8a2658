/*
 * Takes over a static window and draws its text with GDI+ at each paint, erasing nothing itself,
 * so what lies beneath shows through around the letters.
 */
#include "controls/SkinLabel.h"
#include "core/ControlRegistry.h"
#include "controls/RepaintBeneath.h"
#include "controls/WindowText.h"
#include "core/ColorText.h"
#include "core/WindowCalls.h"

SkinLabel::SkinLabel() : color(0) { typeName = "Label"; }

SkinLabel::~SkinLabel() {}

bool SkinLabel::Attach(HWND window) {
    hwnd = window;
    return Subclass();
}

void SkinLabel::PaintText(HDC dc, int areaHeight) {
    // A set colour needs its alpha byte: 0xFF000000 is black, while plain 0 falls back to the
    // context's text colour.
    Gdiplus::ARGB argb = color ? color : ToArgb(GetTextColor(dc));
    TextLayout layout = {0, (float)areaHeight, Gdiplus::StringAlignmentNear, false, true, false, false, 0};
    DrawControlText(this, dc, 1024, true, layout, argb);
}

LRESULT SkinLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Kept in a local because a forwarded message may release the label before the handle is used
    // again.
    HWND window = hwnd;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        PaintText(dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Nonzero tells the system the background is done, so no brush fills over what lies
        // beneath.
        return 1;
    case WM_SETTEXT:
    case WM_UPDATEUISTATE: {
        // The system static paints its own look for these at once; what is
        // beneath and then the label paint over it.
        LRESULT result = Forward(message, wParam, lParam);
        RepaintBeneath(window);
        return result;
    }
    default:
        return Forward(message, wParam, lParam);
    }
}
