/*
 * Redirects a loaded module's imports by walking its import table in memory and overwriting the
 * matching address slot. GlobalBlockCounter uses this to route the module's GlobalAlloc and
 * GlobalFree through counting wrappers for as long as it lives. The wrappers are plain functions
 * without an object, so the counts are static and shared: only one counter should live at a time.
 */
#include "support/ImportHook.h"
#include <string.h>

void* HookImport(HMODULE module, const char* dll, const char* function, void* replacement) {
    BYTE* base = (BYTE*)module;
    IMAGE_NT_HEADERS* nt = (IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return nullptr;
    for (IMAGE_IMPORT_DESCRIPTOR* d = (IMAGE_IMPORT_DESCRIPTOR*)(base + dir.VirtualAddress); d->Name; ++d) {
        if (lstrcmpiA((char*)(base + d->Name), dll) != 0) continue;
        // The loader overwrites FirstThunk with the resolved addresses, so the names are read from
        // OriginalFirstThunk where there is one. Both tables run in step, entry for entry.
        IMAGE_THUNK_DATA* names = (IMAGE_THUNK_DATA*)(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        IMAGE_THUNK_DATA* slots = (IMAGE_THUNK_DATA*)(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            IMAGE_IMPORT_BY_NAME* byName = (IMAGE_IMPORT_BY_NAME*)(base + names->u1.AddressOfData);
            if (strcmp((char*)byName->Name, function) != 0) continue;
            DWORD old;
            // The table may be read-only once loaded, so it is made writable for the store and
            // then given its old protection back.
            VirtualProtect(&slots->u1.Function, sizeof(void*), PAGE_READWRITE, &old);
            void* previous = (void*)slots->u1.Function;
            slots->u1.Function = (DWORD_PTR)replacement;
            VirtualProtect(&slots->u1.Function, sizeof(void*), old, &old);
            return previous;
        }
    }
    return nullptr;
}

long GlobalBlockCounter::allocated = 0;
long GlobalBlockCounter::freed = 0;

static HGLOBAL WINAPI CountingAlloc(UINT flags, SIZE_T size) {
    HGLOBAL block = GlobalAlloc(flags, size);
    // Stack entries are zero-filled; the plug-in's other blocks (resource
    // copies handed to a stream) are not, and the stream frees them.
    if (block && (flags & GMEM_ZEROINIT)) ++GlobalBlockCounter::allocated;
    return block;
}

static HGLOBAL WINAPI CountingFree(HGLOBAL block) {
    // Freeing null releases nothing and is not counted.
    if (block) ++GlobalBlockCounter::freed;
    return GlobalFree(block);
}

GlobalBlockCounter::GlobalBlockCounter(HMODULE module_) : module(module_) {
    // Starts from zero, since the counts outlast any earlier counter.
    allocated = freed = 0;
    HookImport(module, "kernel32.dll", "GlobalAlloc", (void*)CountingAlloc);
    HookImport(module, "kernel32.dll", "GlobalFree", (void*)CountingFree);
}

GlobalBlockCounter::~GlobalBlockCounter() {
    HookImport(module, "kernel32.dll", "GlobalAlloc", (void*)GlobalAlloc);
    HookImport(module, "kernel32.dll", "GlobalFree", (void*)GlobalFree);
}
