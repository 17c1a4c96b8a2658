// The installer's character. Only this layer knows how wide it is: the 8-bit
// build speaks the system code page, the Unicode build (POMEREL_UNICODE) UTF-16.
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
