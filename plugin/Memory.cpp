// Non-throwing allocation: keeps the C++ runtime's exception code out of the DLL.
#include <windows.h>
#include <new>
#include "plugin/Memory.h"

namespace {

#ifdef POMEREL_POISON
// Test builds only: every block ends where its pages end, the page after it
// is never committed, and freeing a block decommits its pages. A read or
// write of a freed block, or past the end of a live one, faults at once
// instead of finding the old bytes (the system heap keeps them).
const SIZE_T kPage = 4096;
const SIZE_T kArenaPages = 65536;  // 256 MB of address space, reused round
char* g_arena;
SIZE_T g_cursor;  // the page the next search starts at
volatile LONG g_arenaLock;

void* Allocate(size_t size) {
    SIZE_T bytes = (size + 7) & ~(SIZE_T)7;
    SIZE_T pages = (bytes + 8 + kPage - 1) / kPage;  // 8: the block's size, just before it
    while (InterlockedExchange(&g_arenaLock, 1)) Sleep(0);
    char* block = nullptr;
    if (!g_arena) g_arena = (char*)VirtualAlloc(nullptr, kArenaPages * kPage, MEM_RESERVE, PAGE_NOACCESS);
    // Uncommitted pages for a guard, the block and a guard, from the cursor
    // on: freed pages come round again only after the whole arena.
    for (SIZE_T scanned = 0; g_arena && scanned < 2 * kArenaPages;) {
        if (g_cursor + pages + 2 > kArenaPages) {
            scanned += kArenaPages - g_cursor;
            g_cursor = 0;
            continue;
        }
        MEMORY_BASIC_INFORMATION info;
        if (!VirtualQuery(g_arena + g_cursor * kPage, &info, sizeof(info))) break;
        SIZE_T run = info.RegionSize / kPage;
        if (info.State == MEM_RESERVE && run >= pages + 2) {
            char* base = g_arena + (g_cursor + 1) * kPage;
            if (VirtualAlloc(base, pages * kPage, MEM_COMMIT, PAGE_READWRITE)) {
                block = base + pages * kPage - bytes;
                ((SIZE_T*)block)[-1] = bytes;
                g_cursor += pages + 1;
            }
            break;
        }
        g_cursor += run;
        scanned += run;
    }
    InterlockedExchange(&g_arenaLock, 0);
    return block;
}

void Free(void* p) {
    char* block = (char*)p;
    // A second free faults here: the size went with the pages.
    SIZE_T bytes = ((SIZE_T*)block)[-1];
    char* base = (char*)((UINT_PTR)(block - 8) & ~(UINT_PTR)(kPage - 1));
    VirtualFree(base, block + bytes - base, MEM_DECOMMIT);
}
#else
void* Allocate(size_t size) { return HeapAlloc(GetProcessHeap(), 0, size ? size : 1); }
void Free(void* p) { HeapFree(GetProcessHeap(), 0, p); }
#endif

}  // namespace

void ReleaseAllocator() {
#ifdef POMEREL_POISON
    // At unload, after the static destructors; the next load makes its own arena.
    if (g_arena) VirtualFree(g_arena, 0, MEM_RELEASE);
    g_arena = nullptr;
    g_cursor = 0;
#endif
}

// The tag of the non-throwing form, defined here: the C++ runtime's own
// comes with its new-handler code and a section of unwind tables.
namespace std {
const nothrow_t nothrow{};
}

// Every allocation of the plug-in is the non-throwing form and checks its
// answer.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept {
    if (p) Free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }
