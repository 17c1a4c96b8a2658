// The export that gives an image button's caption the script's colours.
#include "controls/SkinButton.h"
#include "core/ColorText.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

static void ColourCaption(SkinWindow* skin, void* colors) {
    static_cast<SkinButton*>(skin)->SetCaptionColors(((PoppedColors*)colors)->texts);
}

// Takes all six values whatever the handle names.
POMEREL_EXPORT SetBtnTextColors(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PoppedColors colors(LookCount);
    ChangeSkin(window, SkinButton::TypeName, ColourCaption, &colors);
}
