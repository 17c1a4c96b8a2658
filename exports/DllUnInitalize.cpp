// The export that ends the run: every skin given back, then GDI+ stopped.
#include "exports/Shutdown.h"
#include "plugin/Preamble.h"

POMEREL_EXPORT DllUnInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    // Needs no GDI+: a first call must not start it only to stop it.
    RecordCall(stringSize, variables, stackTop, extra);
    ShutDown();
}
