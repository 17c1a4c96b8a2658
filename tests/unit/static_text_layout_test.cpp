// How a link's or label's text is laid out: lines broken at spaces, a path
// without spaces after a separator, never inside a word that a separator
// could break, and an ellipsis where the room ends.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "controls/SkinLabel.h"
#include "controls/StaticLines.h"
#include "controls/WindowText.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/TestWindows.h"

using namespace Gdiplus::DllExports;

namespace {

// Feeds text to FitStaticText and checks the lines that come back, using an off-screen bitmap as
// the drawing surface. Lines splits the returned characters at each newline, and Width and
// LineHeight measure with the same graphics, font and format as the layout, so expected and actual
// sizes can be compared directly. The last test goes through a real window and SkinLabel instead,
// and judges the layout by the pixels painted.
struct StaticTextLayout : ::testing::Test {
    // Declared first so that GDI+ starts before the other members exist and outlives them;
    // TearDown deletes the GDI+ objects earlier still, while the session is running.
    GdiplusSession gdiplus;
    Dib dib{300, 100};
    Gdiplus::GpGraphics* graphics = nullptr;
    Gdiplus::GpFont* font = nullptr;
    Gdiplus::GpStringFormat* format = nullptr;
    void SetUp() override {
        GdipCreateFromHDC(dib.dc, &graphics);
        LOGFONTA description;
        GetObjectA(TestFont(), sizeof(description), &description);
        GdipCreateFontFromLogfontA(dib.dc, &description, &font);
        GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
        // With this setting an ampersand marks the next character for underlining and takes no
        // width itself, so "&Next >" measures as "Next >".
        GdipSetStringFormatHotkeyPrefix(format, Gdiplus::HotkeyPrefixShow);
    }
    void TearDown() override {
        GdipDeleteStringFormat(format);
        GdipDeleteFont(font);
        GdipDeleteGraphics(graphics);
    }
    float Width(const std::wstring& s) {
        // A room of a million units each way keeps the text from wrapping, so the box gives its
        // natural width.
        Gdiplus::RectF room(0, 0, 1e6f, 1e6f), box;
        GdipMeasureString(graphics, s.c_str(), (int)s.size(), font, &room, format, &box, nullptr, nullptr);
        return box.Width;
    }
    float LineHeight() {
        Gdiplus::RectF room(0, 0, 1e6f, 1e6f), box;
        GdipMeasureString(graphics, L"Ag", 2, font, &room, format, &box, nullptr, nullptr);
        return box.Height;
    }
    std::vector<std::wstring> Lines(const std::wstring& text, float width, float height) {
        // FitStaticText is given no capacity, so the buffer must already have space for the line
        // breaks and the ellipsis it adds to the text.
        std::vector<WCHAR> out(text.size() + 40);
        float lineHeight = 0;
        int n = FitStaticText(graphics, font, format, text.c_str(), (int)text.size(), width, height, out.data(),
                              &lineHeight);
        EXPECT_EQ(lineHeight, LineHeight());
        // Starting with one empty line means an empty result still counts as one line, and a
        // newline only ever opens the next.
        std::vector<std::wstring> lines(1);
        for (int i = 0; i < n; ++i)
            if (out[i] == '\n') lines.emplace_back();
            else lines.back() += out[i];
        return lines;
    }
};

const wchar_t kEllipsis = 0x2026;

TEST_F(StaticTextLayout, AShortTextStaysAsItIs) {
    EXPECT_EQ(Lines(L"Open the product page", 200, 40), std::vector<std::wstring>{L"Open the product page"});
    EXPECT_EQ(Lines(L"&Next >", 200, 40), std::vector<std::wstring>{L"&Next >"});
    EXPECT_EQ(Lines(L"one\ntwo", 200, 40), (std::vector<std::wstring>{L"one", L"two"}));
    // The pair counts as one break, and no carriage return stays at the end of "one".
    EXPECT_EQ(Lines(L"one\r\ntwo", 200, 40), (std::vector<std::wstring>{L"one", L"two"}));
}

TEST_F(StaticTextLayout, WordsWrapAtSpacesAndTheLastLineEndsWithAnEllipsis) {
    const std::wstring text =
        L"Setup will install the program into the following folder. To install in a different folder, "
        L"click Browse and select another folder.";
    // The 4 extra pixels are too few for a fourth line, so exactly three fit and the rest of the
    // text must give way to the ellipsis.
    const float width = 150, height = LineHeight() * 3 + 4;
    std::vector<std::wstring> lines = Lines(text, width, height);
    ASSERT_EQ(lines.size(), 3u);
    // Offset in the text of the next character not yet seen on a line.
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(Width(lines[i]), width) << i;
        std::wstring body = lines[i];
        if (i == 2) {
            ASSERT_FALSE(body.empty());
            EXPECT_EQ(body.back(), kEllipsis);
            body.pop_back();
        }
        // Each line is the text's next words, whole.
        ASSERT_EQ(text.compare(at, body.size(), body), 0) << i;
        at += body.size();
        // The spaces at a break belong to neither line, so they are stepped over before the next
        // line is compared. The last line has no such break, as its text ends at the ellipsis.
        if (i < 2) {
            EXPECT_EQ(text[at], L' ') << "line " << i << " broke inside a word";
            while (text[at] == L' ') ++at;
        }
    }
    EXPECT_LT(at, text.size());
}

TEST_F(StaticTextLayout, APathWithoutSpacesBreaksAfterItsSeparators) {
    const std::wstring path = L"C:\\Users\\Someone\\AppData\\Local\\PomerelExample\\setup.exe";
    // A height of 200 leaves room for the whole path, so no ellipsis is expected and the joined
    // lines must give back each character.
    std::vector<std::wstring> lines = Lines(path, 110, 200);
    ASSERT_GT(lines.size(), 1u);
    std::wstring joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(Width(lines[i]), 110) << i;
        if (i + 1 < lines.size()) EXPECT_EQ(lines[i].back(), L'\\') << "line " << i << ": " << lines[i].size();
        joined += lines[i];
    }
    EXPECT_EQ(joined, path);
    EXPECT_NE(joined.find(L"PomerelExample"), std::wstring::npos);
}

TEST_F(StaticTextLayout, ARunWithNoBreakAtAllIsCutToTheWidthAndEllipsisedAtTheEnd) {
    const std::wstring run(60, L'x');
    std::vector<std::wstring> lines = Lines(run, 100, LineHeight() * 2);
    ASSERT_EQ(lines.size(), 2u);
    // A line cut in the middle of a run gets no mark; only the last line carries the ellipsis.
    EXPECT_EQ(lines[0], std::wstring(lines[0].size(), L'x'));
    EXPECT_EQ(lines[1].back(), kEllipsis);
    EXPECT_LE(Width(lines[0]), 100);
    EXPECT_LE(Width(lines[1]), 100);
    // A room lower than one line still shows one.
    EXPECT_EQ(Lines(run, 100, 3).size(), 1u);
}

TEST(StaticTextLayoutLabel, TheDetailLineShowsWholeLinesOnly) {
    // The dialogs' detail line: 200 x 36 pixels, a 12-pixel font. A third line
    // that would be cut through its middle is not drawn; the second ends
    // with an ellipsis.
    GdiplusSession gdiplus;
    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    HWND window = MakeChild(parent, "STATIC",
                            "The program is still running. Close it before you go on, or the files cannot be "
                            "replaced and the setup must start again",
                            SS_LEFT, 0, 0, 200, 36);
    // A negative height asks for 12-pixel characters without the internal leading. Lines then come
    // to about 14 pixels, so two fit in 36 and a third would need about 42.
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    SendMessageA(window, WM_SETFONT, (WPARAM)font, FALSE);
    SkinLabel* label = new SkinLabel();
    label->Attach(window);
    Dib dib(200, 36, RGB(255, 255, 255));
    label->PaintText(dib.dc);
    // Ends as the lowest row holding a pixel that is not white; -1 means nothing was painted,
    // which fails the first check below.
    int lastInk = -1;
    for (int y = 0; y < 36; ++y)
        if (dib.CountOther(RGB(255, 255, 255), 0, y, 200, y + 1)) lastInk = y;
    EXPECT_GT(lastInk, 14) << "one line only";
    EXPECT_LT(lastInk, 31) << "a third line cut at the bottom";
    // Destroying the parent destroys the child too. The font goes afterwards because WM_SETFONT
    // leaves its ownership with the caller, and the control may use it until then.
    DestroyWindow(parent);
    DeleteObject(font);
}

}  // namespace
