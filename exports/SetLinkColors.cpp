// The export that gives a link the script's colours.
#include "controls/SkinLink.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"

static void ColourLink(SkinWindow* skin, const PluginChar* const colors[]) { static_cast<SkinLink*>(skin)->SetColors(colors); }

// Takes all its values whatever the handle names.
POMEREL_EXPORT SetLinkColors(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    ChangeSkinColors(SkinLink::TypeName, 4, ColourLink);
}
