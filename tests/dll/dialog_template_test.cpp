// Dialog template 101 as windres stored it in the built DLL.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "support/PluginHost.h"

namespace {

// Reads the template's fields in order.
struct Reader {
    // The cursor into the resource. Every read moves it past the field, so the caller has to read
    // the fields in their stored order.
    const BYTE* p;
    WORD Word() { WORD v = *(const WORD*)p; p += 2; return v; }
    DWORD Dword() { DWORD v = *(const DWORD*)p; p += 4; return v; }
    BYTE Byte() { return *p++; }
    // Rounds up to a multiple of 4: an address ending in 6 becomes one ending in 8, and one
    // already aligned stays.
    void Align() { p = (const BYTE*)(((UINT_PTR)p + 3) & ~(UINT_PTR)3); }
    // A string, or "#n" for an ordinal.
    std::wstring SzOrOrd() {
        // The word 0xFFFF announces an ordinal in the next word, so FFFF 0080 reads as "#128".
        // Anything else is a string ended by a zero.
        if (*(const WORD*)p == 0xFFFF) {
            p += 2;
            return L"#" + std::to_wstring(Word());
        }
        std::wstring s((const WCHAR*)p);
        // Skips the terminator too, two bytes a character; an empty string still moves the cursor
        // by 2.
        p += (s.size() + 1) * 2;
        return s;
    }
};

// One expected control. The stored record has the extended style before the style, so the loop
// below reads those two in the opposite order to these fields.
struct Item {
    DWORD style, exStyle;
    short x, y, cx, cy;
    DWORD id;
    std::wstring cls, text;
};

TEST(DialogTemplate, Template101IsTheExtendedTemplateWithItsNineItems) {
    PluginHost host;
    // MAKELANGID(4, 2) is 2 * 1024 + 4 = 2052, the language named in the message below.
    HRSRC found = FindResourceExA(host.module, (LPCSTR)RT_DIALOG, MAKEINTRESOURCEA(101), MAKELANGID(4, 2));
    ASSERT_NE(found, nullptr) << "no dialog 101 in language 2052";
    // From here each check consumes its field; leaving one out would shift all that follow.
    Reader r = {(const BYTE*)LockResource(LoadResource(host.module, found))};
    EXPECT_EQ(r.Word(), 1);       // version
    EXPECT_EQ(r.Word(), 0xFFFF);  // extended
    EXPECT_EQ(r.Dword(), 0u);     // help id
    EXPECT_EQ(r.Dword(), 0u);     // extended style
    EXPECT_EQ(r.Dword(), 0x90080040u);
    WORD count = r.Word();
    // Stops the test on another count, since the loop would otherwise read nine items where they
    // do not exist.
    ASSERT_EQ(count, 9);
    EXPECT_EQ(r.Word(), 0);
    EXPECT_EQ(r.Word(), 0);
    EXPECT_EQ(r.Word(), 238);
    EXPECT_EQ(r.Word(), 125);
    EXPECT_EQ(r.SzOrOrd(), L"");  // menu
    EXPECT_EQ(r.SzOrOrd(), L"");  // class: the standard dialog class
    EXPECT_EQ(r.SzOrOrd(), L"");  // title
    EXPECT_EQ(r.Word(), 9);       // point size
    EXPECT_EQ(r.Word(), 400);     // weight
    EXPECT_EQ(r.Byte(), 0);       // italic
    EXPECT_EQ(r.Byte(), 134);     // GB2312
    EXPECT_EQ(r.SzOrOrd(), L"\u5B8B\u4F53");  // "宋体"

    const Item expected[9] = {
        {0x50020000, 0x20, 7, 7, 127, 13, 1001, L"#130", L""},
        {0x50010000, 0, 172, 7, 21, 14, 1002, L"#128", L""},
        {0x50010000, 0, 209, 7, 22, 14, 1003, L"#128", L""},
        {0x5000000E, 0, 36, 47, 30, 25, 1004, L"#130", L"#103"},
        {0x50020000, 0, 96, 39, 122, 18, 1005, L"#130", L"Static"},
        {0x50020000, 0, 93, 49, 127, 26, 1006, L"#130", L"Static"},
        {0x5001000B, 0, 81, 95, 50, 14, 1007, L"#128", L"\u5DE6\u8FB9"},  // "左边"
        {0x50010000, 0, 157, 104, 50, 14, 1008, L"#128", L"\u53F3\u8FB9"},  // "右边"
        {0x5000020E, 0, 33, 76, 26, 23, 1009, L"#130", L"#107"},
    };
    for (const Item& e : expected) {
        SCOPED_TRACE(e.id);
        // Items start on 4-byte boundaries, but the strings before them can end on any even
        // address.
        r.Align();
        EXPECT_EQ(r.Dword(), 0u);  // help id
        EXPECT_EQ(r.Dword(), e.exStyle);
        EXPECT_EQ(r.Dword(), e.style);
        EXPECT_EQ((short)r.Word(), e.x);
        EXPECT_EQ((short)r.Word(), e.y);
        EXPECT_EQ((short)r.Word(), e.cx);
        EXPECT_EQ((short)r.Word(), e.cy);
        EXPECT_EQ(r.Dword(), e.id);
        EXPECT_EQ(r.SzOrOrd(), e.cls);  // 0x80 button, 0x82 static
        EXPECT_EQ(r.SzOrOrd(), e.text);
        // A zero here means that no extra bytes follow, so aligning is enough to reach the next
        // item.
        EXPECT_EQ(r.Word(), 0);  // no creation data
    }
}

}  // namespace
