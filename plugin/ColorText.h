// A colour as a script writes it: "RRGGBB", "#RRGGBB" or "0xRRGGBB".
#pragma once
#include <windows.h>
#include "plugin/Stack.h"

// False, and `color` untouched, for anything else (no digits, too few or too
// many, a stray character).
bool ParseColorText(const PluginChar* text, COLORREF* color);
