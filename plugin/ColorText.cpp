/*
 * Turns six hex digits, with an optional # or 0x before them, into a COLORREF, writing the result
 * only once the whole text has passed.
 */
#include "plugin/ColorText.h"

static int HexDigit(PluginChar c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColorText(const PluginChar* text, COLORREF* color) {
    const PluginChar* p = text;
    if (p[0] == '#') p += 1;
    else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
    unsigned value = 0;
    int n = 0;
    for (; p[n]; ++n) {
        int digit = HexDigit(p[n]);
        // A seventh digit fails here, so the value stays within 24 bits.
        if (digit < 0 || n == 6) return false;
        value = value * 16 + digit;
    }
    // "#FF8000" gives 0xFF8000, split into red 255, green 128, blue 0.
    if (n != 6) return false;
    *color = RGB(value >> 16, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}
