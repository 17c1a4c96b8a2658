// The export that gives an image button's caption the script's colours.
#include "controls/SkinButton.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"

static void ColourCaption(SkinWindow* skin, const PluginChar* const colors[]) { static_cast<SkinButton*>(skin)->SetCaptionColors(colors); }

// Takes all its values whatever the handle names.
POMEREL_EXPORT SetBtnTextColors(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    ChangeSkinColors(SkinButton::TypeName, LookCount, ColourCaption);
}
