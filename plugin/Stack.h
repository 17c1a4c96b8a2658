// The installer's string stack, in the installer's character.
#pragma once
#include "plugin/PluginChar.h"

// The room every export gives a path or other whole text it takes off the
// stack: a standard host's whole string, terminator included.
const int PathRoom = 1024;

// Copies at most room - 1 characters and a terminator.
void CopyText(PluginChar* to, const PluginChar* from, int room);

int PopString(PluginChar* buffer);
int PopStringN(PluginChar* buffer, int size);
void PushString(const PluginChar* text);
int ParseInt(const PluginChar* text);
int PopInt();
