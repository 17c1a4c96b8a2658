// The export that gives a message dialog's two buttons the script's captions.
#include "dialogs/DialogCaptions.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

// Takes all three values whatever the name, so the stack stays balanced;
// an unknown name changes nothing.
POMEREL_EXPORT SetDlgBtnText(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    PluginChar name[1024] = {0};
    PluginChar texts[2][1024] = {{0}};
    PopStringN(name, TEXT_ROOM(name));
    PopStringN(texts[0], TEXT_ROOM(texts[0]));
    PopStringN(texts[1], TEXT_ROOM(texts[1]));
    SetScriptCaptions(name, texts[0], texts[1]);
}
