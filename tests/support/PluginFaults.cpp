/*
 * Counts access violations with a process-wide vectored handler that compares the faulting address
 * with the module's image range. The handler gets no object, so range and count are static and
 * only one PluginFaults should live at a time.
 */
#include "support/PluginFaults.h"

static const char* g_start;
static const char* g_end;
static volatile LONG g_count;

// Seen first, before any handler that swallows it; passed on unchanged.
static LONG CALLBACK Watch(EXCEPTION_POINTERS* e) {
    const char* at = (const char*)e->ExceptionRecord->ExceptionAddress;
    // ExceptionAddress is the instruction that faulted, not the memory it touched.
    if (e->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && at >= g_start && at < g_end)
        InterlockedIncrement(&g_count);
    return EXCEPTION_CONTINUE_SEARCH;
}

PluginFaults::PluginFaults(HMODULE module) {
    const char* base = (const char*)module;
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + ((const IMAGE_DOS_HEADER*)base)->e_lfanew);
    g_start = base;
    g_end = base + nt->OptionalHeader.SizeOfImage;
    g_count = 0;
    handler = AddVectoredExceptionHandler(1, Watch);
}

PluginFaults::~PluginFaults() {
    RemoveVectoredExceptionHandler(handler);
    g_start = g_end = nullptr;
}

int PluginFaults::Count() const { return g_count; }
