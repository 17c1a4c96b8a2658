// Replaces one entry of a module's import table, so that a test can count
// what the plug-in allocates and frees.
#pragma once
#include <windows.h>

// Returns the previous function, or null when the module does not import it.
void* HookImport(HMODULE module, const char* dll, const char* function, void* replacement);

// Counts the stack entries (zero-filled GlobalAlloc blocks) that the plug-in
// makes, and every block it frees.
struct GlobalBlockCounter {
    explicit GlobalBlockCounter(HMODULE module);
    ~GlobalBlockCounter();
    HMODULE module;
    static long allocated;
    static long freed;
    long Live() const { return allocated - freed; }
};
