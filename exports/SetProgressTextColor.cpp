// The export that gives a painted bar's percentage the script's colour, or
// takes it away.
#include "controls/SkinProgress.h"
#include "core/ColorText.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"

static void ColourPercent(SkinWindow* skin, const PluginChar* const colors[]) {
    SkinProgress* bar = static_cast<SkinProgress*>(skin);
    bar->percentColor = ColorOr(colors[0], 0xFF000000);
    InvalidateRect(bar->hwnd, nullptr, FALSE);
}

// Takes both values whatever the handle names.
POMEREL_EXPORT SetProgressTextColor(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    ChangeSkinColors(SkinProgress::TypeName, 1, ColourPercent);
}
