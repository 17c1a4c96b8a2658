// The first thing every export does.
#pragma once
#include "plugin/PluginApi.h"

// Records the call (the per-call globals), keeps the module loaded, and
// starts GDI+ if it is not running: skins and dialogs paint with it, and an
// author may show a dialog in .onInit, before DllInitalize.
void Preamble(int stringSize, PluginChar* variables, StackEntry** stackTop, ExtraParameters* extra);
// The same without GDI+.
void RecordCall(int stringSize, PluginChar* variables, StackEntry** stackTop, ExtraParameters* extra);

// The host's messages to the module that the preamble keeps loaded. Defined at
// the top (exports/Shutdown.cpp): it ends the run, which reaches every layer.
UINT_PTR __cdecl HostMessage(int message);
