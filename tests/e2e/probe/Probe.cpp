// Loaded into a real installer by its script (System::Call), so that a test
// can read the installer's own GDI object count and heap use.
#include <windows.h>
#include "support/GdiCount.h"
#include "support/HeapUsage.h"
#include "support/ImportHook.h"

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

// High contrast for the plug-in, which Wine cannot turn on: the plug-in's
// own SystemParametersInfoA answers it from here, and every window is told
// of the change and repainted as the system does it. Called as plug-ins:
//   Probe::HighContrastOn, Probe::HighContrastOff
static bool g_highContrast = false;
typedef BOOL(WINAPI* SpiFn)(UINT, UINT, PVOID, UINT);
static SpiFn g_realSpi = nullptr;

static BOOL WINAPI AnswerSpi(UINT action, UINT param, PVOID data, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST || !data) return g_realSpi(action, param, data, flags);
    HIGHCONTRASTA* setting = (HIGHCONTRASTA*)data;
    setting->dwFlags = HCF_AVAILABLE | (g_highContrast ? HCF_HIGHCONTRASTON : 0);
    setting->lpszDefaultScheme = nullptr;
    return TRUE;
}

static void SetHighContrast(bool on) {
    // The installer frees a plug-in after each call: the answer must stay.
    HMODULE self;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, (LPCSTR)AnswerSpi,
                       &self);
    HMODULE plugin = GetModuleHandleA("Pomerel.dll");
    if (plugin && !g_realSpi) g_realSpi = (SpiFn)HookImport(plugin, "user32.dll", "SystemParametersInfoA", (void*)AnswerSpi);
    g_highContrast = on;
    DWORD_PTR ignored;
    SendMessageTimeoutA(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
    SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
    // A new colour scheme has the system repaint every visible window.
    RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

extern "C" void __cdecl HighContrastOn(HWND, int, void*, void*, void*) { SetHighContrast(true); }
extern "C" void __cdecl HighContrastOff(HWND, int, void*, void*, void*) { SetHighContrast(false); }
