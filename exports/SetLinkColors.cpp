// The export that gives a link the script's colours.
#include "controls/SkinLink.h"
#include "core/ColorText.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

static void ColourLink(SkinWindow* skin, void* colors) {
    static_cast<SkinLink*>(skin)->SetColors(((PoppedColors*)colors)->texts);
}

// Takes all five values whatever the handle names.
POMEREL_EXPORT SetLinkColors(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PoppedColors colors(4);
    ChangeSkin(window, SkinLink::TypeName, ColourLink, &colors);
}
