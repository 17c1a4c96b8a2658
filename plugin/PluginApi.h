// The installer's side of the plug-in interface, as the host lays it out in memory.
#pragma once
#include <windows.h>
#include "plugin/PluginChar.h"

// One entry of the installer's string stack: a next pointer, then the text.
struct StackEntry {
    StackEntry* next;
    PluginChar text[1];  // really g_stringSize characters
};

// The host's messages to a registered plug-in; the answer is always 0.
typedef UINT_PTR (__cdecl* PluginCallback)(int message);
// The last message, right before the host frees the module: sent at every end
// of a run, a silent one and a Quit in .onInit too.
const int PluginUnload = 0;
// After .onGUIEnd, only when the installer showed its window.
const int PluginGuiUnload = 1;

// The host's execution flags, one int each, in the host's order. Only
// plugin_api_version is read: it says which services the record below has.
struct ExecFlags {
    int autoclose;
    int all_user_var;
    int exec_error;
    int abort;
    int exec_reboot;
    int reboot_called;
    int XXX_cur_insttype;
    int plugin_api_version;  // offset 28
    int silent;
    int instdir_error;
    int rtl;
    int errlvl;
    int alter_reg_view;
    int status_update;
};

// The first interface version with RegisterPluginCallback (major 1, minor 0).
const int PluginApiVersion1 = 0x00010000;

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
