// The export that starts the plug-in: GDI+ runs from here on.
#include "plugin/Preamble.h"

POMEREL_EXPORT DllInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
}
