// Colour texts as a script writes them for the colour exports.
#include <gtest/gtest.h>
#include "core/ColorText.h"

namespace {

// Each text is widened character by character into a zeroed 32-unit buffer, which leaves it
// terminated, and then goes through both ParseColor and ColorOr. Digits fill the value from the
// right and the alpha is set to opaque: "123" becomes 0xFF000123, with no digit doubled. The words
// for no colour read as plain 0, alpha included.
TEST(ColorText, ReadsWhatSetCtlColorsTakes) {
    struct Case {
        const char* text;
        bool read;
        DWORD argb;
    } cases[] = {
        {"FF8000", true, 0xFFFF8000}, {"ff8000", true, 0xFFFF8000}, {"0xFF8000", true, 0xFFFF8000},
        {"0XFF8000", true, 0xFFFF8000}, {"#ff8000", true, 0xFFFF8000}, {"0", true, 0xFF000000},
        {"123", true, 0xFF000123}, {"none", true, 0}, {"NONE", true, 0}, {"Transparent", true, 0},
        {"", false, 0}, {"0x", false, 0}, {"#", false, 0}, {"FF80001", false, 0}, {"GG0000", false, 0},
        {"FF 800", false, 0}, {"nonex", false, 0}, {"-1", false, 0},
    };
    for (const Case& c : cases) {
        PluginChar text[32] = {0};
        for (int i = 0; c.text[i]; ++i) text[i] = (PluginChar)c.text[i];
        DWORD argb = 0x12345678;
        EXPECT_EQ(ParseColor(text, &argb), c.read) << c.text;
        if (c.read) EXPECT_EQ(argb, c.argb) << c.text;
        // A text that reads as 0 must yield 0 and not the fallback, so "none" stays distinct from
        // a text that cannot be read.
        EXPECT_EQ(ColorOr(text, 0xFF0000FF), c.read ? c.argb : 0xFF0000FF) << c.text;
    }
}

// The transparent texts and check boxes take six digits and nothing else.
TEST(ColorText, SixDigitsForTransparentControls) {
    struct Case {
        const char* text;
        bool read;
        COLORREF color;
    } cases[] = {
        {"FF8000", true, RGB(0xFF, 0x80, 0x00)}, {"#ff8000", true, RGB(0xFF, 0x80, 0x00)},
        {"0XfF8000", true, RGB(0xFF, 0x80, 0x00)}, {"000000", true, RGB(0, 0, 0)},
        {"123", false, 0}, {"none", false, 0}, {"", false, 0}, {"#", false, 0}, {"0x", false, 0},
        {"FF80001", false, 0}, {"GG0000", false, 0}, {"FF 800", false, 0}, {"transparent", false, 0},
    };
    for (const Case& c : cases) {
        PluginChar text[32] = {0};
        for (int i = 0; c.text[i]; ++i) text[i] = (PluginChar)c.text[i];
        COLORREF color = 0x12345678;
        EXPECT_EQ(ParseColorText(text, &color), c.read) << c.text;
        // A refused text must leave the caller's colour as it was, hence the odd starting value.
        EXPECT_EQ(color, c.read ? c.color : (COLORREF)0x12345678) << c.text;
    }
}

TEST(ColorText, ConvertsBetweenGdiAndGdiplusColours) {
    EXPECT_EQ(ToColorRef(0xFF102030), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(ToArgb(RGB(0x10, 0x20, 0x30)), 0xFF102030u);
    // COLORREF has no alpha, so 0x00ABCDEF comes back opaque, as 0xFFABCDEF.
    EXPECT_EQ(ToArgb(ToColorRef(0x00ABCDEF)), 0xFFABCDEFu);
}

}  // namespace
