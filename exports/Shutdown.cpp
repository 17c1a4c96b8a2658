#include "exports/Shutdown.h"
#include "core/ImageStore.h"
#include "core/SkinRelease.h"
#include "core/SkinWindow.h"
#include "plugin/GdiplusLife.h"
#include "plugin/Preamble.h"

static bool SkinsAlive() { return SkinObjectsAlive() != 0; }

void ShutDown() {
    ReleaseSkinWindows();
    // A skin whose thread did not answer, one made meanwhile on another
    // thread, or one released inside its own message still paints or frees
    // its pictures with GDI+: both stay for it, until a later end finds none
    // (the host's unload message at the latest, when the windows are gone).
    if (SkinsAlive()) return;
    // The windows' pictures went with their skins; the kept decodes go now,
    // while GDI+ still runs.
    ReleaseImageStore();
    // Only now: the skins are gone, nothing paints with GDI+ any more. Asked
    // again with the stop: a new skin made meanwhile keeps it.
    StopGdiplusUnless(SkinsAlive);
}

// The unload message comes at every end of a run, right before the host
// frees the module; GDI+ left running then would outlive its caller (on
// Windows its thread keeps running after the module is gone). The GUI unload
// message needs nothing of its own: the unload message follows it, and is the
// only one at an end without a window (Quit in .onInit, /S).
UINT_PTR __cdecl HostMessage(int message) {
    if (message == PluginUnload) ShutDown();
    return 0;
}
