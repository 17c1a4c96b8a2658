/*
 * Turns a script's colour words and hex digits into ARGB or COLORREF values, and pops colour texts
 * off the stack. ParseColor does the reading; ParseColorText adds a strict length and ColorOr a
 * fallback.
 */
#include "core/ColorText.h"

namespace {

PluginChar Lower(PluginChar c) { return c >= 'A' && c <= 'Z' ? (PluginChar)(c + ('a' - 'A')) : c; }

// `word` must be lower case already: only `text` is folded.
bool SameWord(const PluginChar* text, const char* word) {
    while (*word && Lower(*text) == *word) ++text, ++word;
    return !*word && !*text;
}

int HexDigit(PluginChar c) {
    c = Lower(c);
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool ParseColor(const PluginChar* text, DWORD* argb) {
    if (SameWord(text, "none") || SameWord(text, "transparent")) {
        *argb = 0;
        return true;
    }
    if (text[0] == '#') text += 1;
    else if (text[0] == '0' && Lower(text[1]) == 'x') text += 2;
    DWORD rgb = 0;
    int digits = 0;
    for (; *text; ++text, ++digits) {
        int digit = HexDigit(*text);
        // A seventh digit fails here, before it could shift colour bits into the alpha byte.
        if (digit < 0 || digits == 6) return false;
        // Short forms are plain numbers, not doubled as in CSS: "f80" gives 0x000F80.
        rgb = rgb << 4 | digit;
    }
    // Reached by an empty text or a bare "#" or "0x".
    if (!digits) return false;
    *argb = 0xFF000000u | rgb;
    return true;
}

bool ParseColorText(const PluginChar* text, COLORREF* color) {
    const PluginChar* digits = text;
    if (digits[0] == '#') digits += 1;
    else if (digits[0] == '0' && Lower(digits[1]) == 'x') digits += 2;
    int count = 0;
    while (digits[count]) ++count;
    DWORD argb;
    // The count rules out "none", which ParseColor alone would take.
    if (count != 6 || !ParseColor(text, &argb)) return false;
    *color = ToColorRef(argb);
    return true;
}

DWORD ColorOr(const PluginChar* text, DWORD builtIn) {
    DWORD argb;
    return ParseColor(text, &argb) ? argb : builtIn;
}

COLORREF ToColorRef(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

DWORD ToArgb(COLORREF color) {
    return 0xFF000000u | GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

PoppedColors::PoppedColors(int count) {
    for (int i = 0; i < 5; ++i) {
        buffers[i][0] = 0;
        texts[i] = buffers[i];
        // Texts past `count` stay empty, so each pointer can be read.
        if (i < count) PopStringN(buffers[i], TEXT_ROOM(buffers[i]));
    }
}
