// Colours as a script writes them, the way NSIS's SetCtlColors takes them.
#pragma once
#include <windows.h>
#include "plugin/Stack.h"

// An opaque ARGB colour from "RRGGBB" (1 to 6 hex digits, after an optional
// "0x" or "#"), 0 (draws nothing) from "none" or "transparent", any case.
// False for an empty or unreadable text: the caller keeps its built-in colour.
[[nodiscard]] bool ParseColor(const PluginChar* text, DWORD* argb);
// A COLORREF from exactly six hex digits ("RRGGBB", "#RRGGBB", "0xRRGGBB"),
// as the transparent texts and check boxes take it; false, and `color`
// untouched, for anything else ("none" and shorter forms included).
[[nodiscard]] bool ParseColorText(const PluginChar* text, COLORREF* color);
// The colour the text names, else `builtIn`.
DWORD ColorOr(const PluginChar* text, DWORD builtIn);
// A GDI COLORREF of an ARGB colour (the alpha is dropped).
COLORREF ToColorRef(DWORD argb);
// The opaque ARGB colour of a COLORREF.
DWORD ToArgb(COLORREF color);

// Up to five colour texts taken off the stack, in the order the script
// writes them; a missing one is empty. A longer text is cut, and then
// unreadable anyway.
struct PoppedColors {
    explicit PoppedColors(int count);
    PluginChar buffers[5][32];
    const PluginChar* texts[5];
};
