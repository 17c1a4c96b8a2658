// The installer's string stack. Only this layer knows how wide a stack character is:
// the 8-bit build speaks the system code page, the Unicode build (POMEREL_UNICODE) UTF-16.
#pragma once

#ifdef POMEREL_UNICODE
typedef wchar_t PluginChar;
#define PLUGIN_TEXT(text) L##text
#else
typedef char PluginChar;
#define PLUGIN_TEXT(text) text
#endif

// The room of a PluginChar array, in characters.
#define TEXT_ROOM(buffer) ((int)(sizeof(buffer) / sizeof((buffer)[0])))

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
