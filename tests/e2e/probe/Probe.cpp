// Loaded into a real installer by its script (System::Call), so that a test
// can read the installer's own GDI object count and heap use.
#include <windows.h>
#include "support/GdiCount.h"
#include "support/HeapUsage.h"

extern "C" int __stdcall ProbeGdiObjects() { return GdiObjectCount(); }
extern "C" int __stdcall ProbeHeapBytes() { return (int)HeapBytesInUse(); }

// Called by an installer as a plug-in: writes the host's exec-flags record
// (the first entry of its extra parameters), one "offset value" line per int,
// to execflags.txt beside the installer.
extern "C" void __cdecl ExecFlags(HWND, int, void*, void*, void** extra) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    while (n && path[n - 1] != '\\') --n;
    lstrcpyA(path + n, "execflags.txt");
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const int* flags = extra ? (const int*)extra[0] : nullptr;
    for (int i = 0; flags && i < 14; ++i) {
        char line[32];
        DWORD written;
        WriteFile(file, line, wsprintfA(line, "%d %d\r\n", i * 4, flags[i]), &written, nullptr);
    }
    CloseHandle(file);
}
