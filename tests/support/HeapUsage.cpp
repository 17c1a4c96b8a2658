/*
 * Measures memory in two ways, by the busy blocks of up to 64 heaps and by the committed private
 * regions of the address space.
 */
#include "support/HeapUsage.h"
#include <windows.h>

size_t HeapBytesInUse() {
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    // GetProcessHeaps reports the full number of heaps even when the array holds fewer.
    if (count > 64) count = 64;
    size_t total = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

size_t PrivateBytes() {
    size_t total = 0;
    MEMORY_BASIC_INFORMATION info;
    for (char* at = nullptr; VirtualQuery(at, &info, sizeof(info)) == sizeof(info);
         at = (char*)info.BaseAddress + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
        // The sum wraps past the top of the address space, and going on would start the walk
        // again.
        if ((char*)info.BaseAddress + info.RegionSize < at) break;
    }
    return total;
}
