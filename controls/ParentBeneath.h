// What lies beneath a control: its parent's painted skin, or the parent's
// own paint, at the control's place.
#pragma once
#include "core/SkinWindow.h"

// Paints it into `dc`, whose origin is the control's client origin. A parent
// with a background skin draws its image; any other parent is asked to erase
// and paint into `dc` (WM_ERASEBKGND, WM_PRINTCLIENT), which runs its code:
// the caller asks control->Released() afterwards.
void PaintParentBeneath(const SkinWindow* control, HDC dc);
