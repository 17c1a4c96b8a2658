// Long texts in the four dialogs: each in the lines its area holds, whole,
// with an ellipsis at the end, never over another; the icons over dark art
// with no box of their own background around them.
#include <gtest/gtest.h>
#include "support/DialogTextAreas.h"
#include "support/DialogWatcher.h"
#include "support/Dib.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"

namespace {

// The art is one solid colour, so the text helpers can be told exactly which colour lies behind
// the letters.
const COLORREF Background = RGB(90, 120, 150);
const COLORREF DarkArt = RGB(20, 24, 40);

// In the order the dialogs take them: title, message, detail.
const std::string LongTexts[3] = {
    "Example Application 2.3.1 Setup for every user",
    "An older version 2.3.1 of Example Application is installed already",
    "Setup will upgrade it to the new version and keep your settings: the old files go first, "
    "then the new ones are copied and the shortcuts updated",
};

struct DialogTextAreas : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override { host.Call("DllInitalize"); }
    void TearDown() override { host.Call("DllUnInitalize"); }
    // Every call writes the same art.bmp, so a second colour within one test would replace the
    // first.
    std::string Art(COLORREF color) {
        std::string path = dir.File("art.bmp");
        WriteSolidBmp(path, 100, 60, color);
        return path;
    }
};

TEST_F(DialogTextAreas, LongTextsKeepToTheLinesOfTheirAreasAndEndWithAnEllipsis) {
    std::string art = Art(Background);
    for (const DialogKindCase& kind : DialogKindCases) {
        SCOPED_TRACE(kind.exportName);
        ExpectLongTextsInTheirAreas(host, kind, art, Background, LongTexts);
    }
}

TEST_F(DialogTextAreas, ShortTextsTakeOneLineWithoutAnEllipsis) {
    std::string art = Art(Background);
    for (const DialogKindCase& kind : DialogKindCases) {
        SCOPED_TRACE(kind.exportName);
        DialogShot shot = ShowDialog(host, kind, {art, "Title", "MMMM Message", "A short detail"});
        for (const TextArea& a : TextAreas(kind)) {
            std::string picture = InkPicture(shot, Background, a.rect);
            std::vector<std::pair<int, int>> bands = InkBands(shot, Background, a.rect);
            ASSERT_EQ(bands.size(), 1u) << picture;
            EXPECT_FALSE(EndsWithEllipsis(shot, Background, a.rect, bands[0])) << picture;
        }
    }
}

TEST_F(DialogTextAreas, LineFeedsBeyondTheAreaEndTheLastLineWithAnEllipsis) {
    std::string art = Art(Background);
    const DialogKindCase& version = DialogKindCases[0];
    DialogShot shot = ShowDialog(host, version, {art, "", "", "One\nTwo\nThree"});
    TextArea detail = TextAreas(version)[2];
    std::string picture = InkPicture(shot, Background, detail.rect);
    std::vector<std::pair<int, int>> bands = InkBands(shot, Background, detail.rect);
    ASSERT_EQ(bands.size(), 2u) << picture;
    EXPECT_FALSE(EndsWithEllipsis(shot, Background, detail.rect, bands[0])) << picture;
    EXPECT_TRUE(EndsWithEllipsis(shot, Background, detail.rect, bands[1])) << picture;
}

// Right and bottom are exclusive, as in any RECT, so an empty rectangle counts as the same.
bool SameIn(const DialogShot& a, const DialogShot& b, const RECT& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The dialog's pixels once they are the same as `first` again, or after 3 s.
DialogShot SettledLike(HWND dialog, const DialogShot& first, const RECT& r) {
    DialogShot shot = CaptureDialog(dialog);
    // The signed difference keeps the deadline right when the tick count wraps: with end at 0x100
    // and now at 0xFFFFFF00 it is 512 ms left, where a plain comparison would call the time over.
    for (DWORD end = GetTickCount() + 3000; !SameIn(shot, first, r) && (int)(end - GetTickCount()) > 0;) {
        Sleep(20);
        shot = CaptureDialog(dialog);
    }
    // After the timeout this is the last, still different capture; the caller's own SameIn check
    // turns it into a failure.
    return shot;
}

TEST_F(DialogTextAreas, IconsShowTheArtAroundTheirShapeAndRepaintTheSame) {
    std::string art = Art(DarkArt);
    struct IconCase {
        const DialogKindCase& kind;
        int id, width, height;
        COLORREF body;  // the shape's own colour
    };
    const IconCase cases[] = {{DialogKindCases[0], 1004, 45, 40, RGB(245, 196, 0)},
                              {DialogKindCases[2], 1009, 43, 45, RGB(214, 32, 32)}};
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.kind.exportName);
        host.Args({art, "Title", "Message", "Detail"});
        DialogShot first, repainted, reshown;
        RECT iconRect = {};
        DialogWatcher watcher([&](HWND d) {
            iconRect = ControlRect(d, c.id);
            first = CaptureDialog(d);
            for (int i = 0; i < 5; ++i) {
                RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                HWND iconWindow = GetDlgItem(d, c.id);
                InvalidateRect(iconWindow, nullptr, TRUE);
                UpdateWindow(iconWindow);
            }
            repainted = SettledLike(d, first, iconRect);
            ShowWindow(GetDlgItem(d, c.id), SW_HIDE);
            ShowWindow(GetDlgItem(d, c.id), SW_SHOW);
            reshown = SettledLike(d, first, iconRect);
            PostMessageA(d, WM_COMMAND, 1007, 0);
        });
        host.Call(c.kind.exportName);
        watcher.Join();
        host.ClearStack();
        ASSERT_FALSE(first.pixels.empty());
        ASSERT_EQ(iconRect.right - iconRect.left, c.width);
        ASSERT_EQ(iconRect.bottom - iconRect.top, c.height);
        int artShown = 0, body = 0, light = 0;
        for (int y = iconRect.top; y < iconRect.bottom; ++y)
            for (int x = iconRect.left; x < iconRect.right; ++x) {
                COLORREF seen = first.At(x, y);
                if (seen == DarkArt) ++artShown;
                if (seen == c.body) ++body;
                // Where a box of the icon's own light background would show.
                bool rim = x - iconRect.left < 3 || iconRect.right - 1 - x < 3 || y - iconRect.top < 3 ||
                           iconRect.bottom - 1 - y < 3;
                if (rim && ColorDistance(seen, RGB(250, 253, 255)) <= 60) ++light;
            }
        EXPECT_GT(artShown, 200) << "the art shows around the shape";
        EXPECT_GT(body, 300) << "the shape drawn in its own colour";
        EXPECT_EQ(light, 0) << "no light box or rim";
        EXPECT_TRUE(SameIn(repainted, first, iconRect)) << "repaints pile nothing up";
        EXPECT_TRUE(SameIn(reshown, first, iconRect)) << "hidden and shown again";
    }
}

}  // namespace
