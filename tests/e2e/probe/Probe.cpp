// Loaded into a real installer by its script (System::Call), so that a test
// can read the installer's own GDI object count and heap use.
#include <windows.h>
#include "support/GdiCount.h"
#include "support/HeapUsage.h"

extern "C" int __stdcall ProbeGdiObjects() { return GdiObjectCount(); }
extern "C" int __stdcall ProbeHeapBytes() { return (int)HeapBytesInUse(); }
