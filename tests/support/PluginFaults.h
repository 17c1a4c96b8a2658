// Counts the access violations raised in a module's code while it lives.
// Wine hands a fault inside a window procedure called back from the system
// (a sent message, a paint) to a handler that ignores it and goes on, so a use
// of freed memory there shows neither as a crash nor in the output.
#pragma once
#include <windows.h>

class PluginFaults {
public:
    explicit PluginFaults(HMODULE module);
    ~PluginFaults();
    PluginFaults(const PluginFaults&) = delete;
    PluginFaults& operator=(const PluginFaults&) = delete;
    int Count() const;

private:
    void* handler;
};
