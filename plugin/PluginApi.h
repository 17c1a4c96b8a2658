// The installer's side of the plug-in interface, as the host lays it out in memory.
#pragma once
#include <windows.h>
#include "plugin/Stack.h"

// One entry of the installer's string stack: a next pointer, then the text.
struct StackEntry {
    StackEntry* next;
    PluginChar text[1];  // really g_stringSize characters
};

// Answer 0 to every message from the host; being registered is what matters.
typedef UINT_PTR (__cdecl* PluginCallback)(int message);

// The host's execution flags; the plug-in never looks inside.
struct ExecFlags;

// The record of services that the host hands to every call (x86 layout).
struct ExtraParameters {
    ExecFlags* execFlags;
    int (__stdcall* ExecuteCodeSegment)(int position, HWND progress);
    void (__stdcall* validate_filename)(PluginChar* path);
    int (__stdcall* RegisterPluginCallback)(HMODULE module, PluginCallback callback);
};

#define POMEREL_EXPORT extern "C" void __cdecl
#define POMEREL_EXPORT_PARAMS \
    HWND hwndParent, int stringSize, PluginChar* variables, StackEntry** stackTop, ExtraParameters* extra
