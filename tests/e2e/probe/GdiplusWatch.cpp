// Called by an installer's script (System::Call) before its first plug-in
// call: from then on Pomerel.dll's GdiplusStartup and GdiplusShutdown calls,
// and the loading and unloading of Pomerel.dll, are appended in order to
// gdiplus.txt beside the installer, one line each:
//   loaded | startup STATUS TOKEN | shutdown TOKEN | unloaded
// GDI+'s export table is changed, so every module that binds it later calls
// the watch; the probe stays loaded until the process ends, since that module
// may call it up to its last moment.
#include <windows.h>
#include <string.h>

namespace {

void* g_realStartup = nullptr;
void* g_realShutdown = nullptr;

const WCHAR WatchedName[] = L"Pomerel.dll";

void Write(const char* line) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    while (n && path[n - 1] != '\\') --n;
    lstrcpyA(path + n, "gdiplus.txt");
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written;
    WriteFile(file, line, lstrlenA(line), &written, nullptr);
    WriteFile(file, "\r\n", 2, &written, nullptr);
    CloseHandle(file);
}

// Whether the code at this address belongs to the watched module.
bool FromWatched(void* address) {
    HMODULE module;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            (LPCWSTR)address, &module))
        return false;
    WCHAR path[MAX_PATH];
    DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
    const WCHAR* name = path + n;
    while (name > path && name[-1] != L'\\') --name;
    return lstrcmpiW(name, WatchedName) == 0;
}

typedef int(WINAPI* StartupFn)(ULONG_PTR*, const void*, void*);
typedef void(WINAPI* ShutdownFn)(ULONG_PTR);

int WINAPI WatchStartup(ULONG_PTR* token, const void* input, void* output) {
    int status = ((StartupFn)g_realStartup)(token, input, output);
    if (FromWatched(__builtin_return_address(0))) {
        char line[64];
        wsprintfA(line, "startup %d %lu", status, status == 0 && token ? (unsigned long)*token : 0ul);
        Write(line);
    }
    return status;
}

void WINAPI WatchShutdown(ULONG_PTR token) {
    if (FromWatched(__builtin_return_address(0))) {
        char line[64];
        wsprintfA(line, "shutdown %lu", (unsigned long)token);
        Write(line);
    }
    ((ShutdownFn)g_realShutdown)(token);
}

// Points a named export of a module at a replacement; answers the old target.
void* PatchExport(HMODULE module, const char* name, void* replacement) {
    BYTE* base = (BYTE*)module;
    IMAGE_NT_HEADERS* nt = (IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (!dir.VirtualAddress) return nullptr;
    IMAGE_EXPORT_DIRECTORY* exports = (IMAGE_EXPORT_DIRECTORY*)(base + dir.VirtualAddress);
    DWORD* names = (DWORD*)(base + exports->AddressOfNames);
    WORD* ordinals = (WORD*)(base + exports->AddressOfNameOrdinals);
    DWORD* functions = (DWORD*)(base + exports->AddressOfFunctions);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        if (strcmp((const char*)(base + names[i]), name) != 0) continue;
        DWORD* slot = &functions[ordinals[i]];
        void* previous = base + *slot;
        DWORD old;
        if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &old)) return nullptr;
        // An address relative to the module's base, wrapping in 32 bits.
        *slot = (DWORD)((BYTE*)replacement - base);
        VirtualProtect(slot, sizeof(*slot), old, &old);
        return previous;
    }
    return nullptr;
}

// The loader's notification of a module mapped or unmapped.
struct CountedString {
    USHORT length, maximumLength;
    const WCHAR* buffer;
};
struct DllNotification {
    ULONG flags;
    const CountedString* fullName;
    const CountedString* baseName;
    void* base;
    ULONG size;
};
typedef void(CALLBACK* NotificationFn)(ULONG reason, const DllNotification* data, void* context);
typedef LONG(NTAPI* RegisterNotificationFn)(ULONG flags, NotificationFn callback, void* context, void** cookie);

void CALLBACK OnDll(ULONG reason, const DllNotification* data, void*) {
    const CountedString* name = data->baseName;
    int length = (int)(sizeof(WatchedName) / sizeof(WCHAR)) - 1;
    if (!name || name->length / 2 != length || CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, name->buffer,
                                                             length, WatchedName, length) != CSTR_EQUAL)
        return;
    if (reason == 1) Write("loaded");
    if (reason == 2) Write("unloaded");
}

}  // namespace

// Answers 1 when everything is watched, 0 (and writes why) when not.
extern "C" int __stdcall WatchGdiplus() {
    HMODULE self;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                            (LPCSTR)WatchGdiplus, &self)) {
        Write("error pin");
        return 0;
    }
    if (g_realStartup) return 1;
    HMODULE gdiplus = LoadLibraryA("gdiplus.dll");  // never freed: the patch must last
    RegisterNotificationFn registerNotification =
        (RegisterNotificationFn)GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrRegisterDllNotification");
    void* cookie;
    if (!gdiplus || !registerNotification || registerNotification(0, OnDll, nullptr, &cookie) != 0) {
        Write("error notification");
        return 0;
    }
    g_realStartup = PatchExport(gdiplus, "GdiplusStartup", (void*)WatchStartup);
    g_realShutdown = PatchExport(gdiplus, "GdiplusShutdown", (void*)WatchShutdown);
    if (!g_realStartup || !g_realShutdown) {
        Write("error patch");
        return 0;
    }
    return 1;
}
