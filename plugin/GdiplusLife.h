// GDI+ for the whole plug-in: started by whichever export comes first,
// stopped once at the end of the run.
#pragma once

// Once per start; a second call while it runs does nothing.
void StartGdiplus();
// Does nothing when it is not running. Only once nothing paints any more.
void StopGdiplus();
// Stops it unless `inUse()` holds, asked under the same lock as a start: a
// user counted before it calls StartGdiplus finds it running.
void StopGdiplusUnless(bool (*inUse)());
