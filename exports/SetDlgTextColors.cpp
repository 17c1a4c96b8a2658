// The export that gives the message dialogs' texts the script's colours.
#include "core/ColorText.h"
#include "dialogs/DialogColors.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

// For every dialog from here on; always takes its three values.
POMEREL_EXPORT SetDlgTextColors(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    PoppedColors colors(DialogTextCount);
    SetScriptTextColors(colors.texts);
}
