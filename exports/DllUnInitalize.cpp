// The export that ends the run: every skin given back, the kept images let
// go, then GDI+ stopped.
#include "core/ImageStore.h"
#include "core/SkinRelease.h"
#include "plugin/GdiplusLife.h"
#include "plugin/Preamble.h"

POMEREL_EXPORT DllUnInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    // Needs no GDI+: a first call must not start it only to stop it.
    RecordCall(stringSize, variables, stackTop, extra);
    ReleaseSkinWindows();
    // The windows' pictures went with their skins; the decodes go now, while
    // GDI+ still runs.
    ReleaseImageStore();
    // Only now: the skins are gone, nothing paints with GDI+ any more.
    StopGdiplus();
}
