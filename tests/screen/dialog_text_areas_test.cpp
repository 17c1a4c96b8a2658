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

const COLORREF Background = RGB(90, 120, 150);
const COLORREF DarkArt = RGB(20, 24, 40);

const std::string LongTexts[3] = {
    "Example Application 2.3.1 Setup for every user",
    "An older version 2.3.1 of Example Application is installed already",
    "Setup will upgrade it to the new version and keep your settings: the old files go first, "
    "then the new ones are copied and the shortcuts updated",
};

struct DialogTextAreasTest : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override { host.Call("DllInitalize"); }
    void TearDown() override { host.Call("DllUnInitalize"); }
    std::string Art(COLORREF color) {
        std::string path = dir.File("art.bmp");
        WriteSolidBmp(path, 100, 60, color);
        return path;
    }
};

TEST_F(DialogTextAreasTest, LongTextsKeepToTheLinesOfTheirAreasAndEndWithAnEllipsis) {
    std::string art = Art(Background);
    for (const DialogKindCase& kind : DialogKindCases) {
        SCOPED_TRACE(kind.exportName);
        ExpectLongTextsInTheirAreas(host, kind, art, Background, LongTexts);
    }
}

TEST_F(DialogTextAreasTest, ShortTextsTakeOneLineWithoutAnEllipsis) {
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

TEST_F(DialogTextAreasTest, LineFeedsBeyondTheAreaEndTheLastLineWithAnEllipsis) {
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

// The built-in icon's pixels, as the DLL holds them.
struct IconBitmap {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[y * width + x]; }
};

IconBitmap LoadIconBitmap(HMODULE dll, int id) {
    IconBitmap icon;
    HBITMAP bitmap = (HBITMAP)LoadImageA(dll, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return icon;
    icon.width = info.bmWidth;
    icon.height = info.bmHeight;
    std::vector<DWORD> bits(icon.width * icon.height);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = icon.width;
    format.bmiHeader.biHeight = -icon.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, icon.height, bits.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    for (DWORD v : bits) icon.pixels.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    return icon;
}

bool SameIn(const DialogShot& a, const DialogShot& b, const RECT& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The dialog's pixels once they are the same as `first` again, or after 3 s.
DialogShot SettledLike(HWND dialog, const DialogShot& first, const RECT& r) {
    DialogShot shot = CaptureDialog(dialog);
    for (DWORD end = GetTickCount() + 3000; !SameIn(shot, first, r) && (int)(end - GetTickCount()) > 0;) {
        Sleep(20);
        shot = CaptureDialog(dialog);
    }
    return shot;
}

TEST_F(DialogTextAreasTest, IconsShowTheArtAroundTheirShapeAndRepaintTheSame) {
    std::string art = Art(DarkArt);
    struct IconCase {
        const DialogKindCase& kind;
        int id, resource;
    };
    const IconCase cases[] = {{DialogKindCases[0], 1004, 103}, {DialogKindCases[2], 1009, 107}};
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.kind.exportName);
        IconBitmap icon = LoadIconBitmap(host.module, c.resource);
        ASSERT_GT(icon.width, 0);
        COLORREF key = icon.At(0, 0);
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
        ASSERT_EQ(iconRect.right - iconRect.left, icon.width);
        ASSERT_EQ(iconRect.bottom - iconRect.top, icon.height);
        int keyed = 0, keyShown = 0, shape = 0, shapeExact = 0, light = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                COLORREF seen = first.At(iconRect.left + x, iconRect.top + y), own = icon.At(x, y);
                bool isKey = ColorDistance(own, key) <= 2, besideKey = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        // The bitmap's background goes on past its edge.
                        if (nx < 0 || ny < 0 || nx >= icon.width || ny >= icon.height ||
                            ColorDistance(icon.At(nx, ny), key) <= 2)
                            besideKey = true;
                    }
                if (isKey) {
                    ++keyed;
                    if (seen == DarkArt) ++keyShown;
                } else if (!besideKey) {
                    ++shape;
                    if (seen == own) ++shapeExact;
                }
                // Around the shape nothing is as light as the bitmap's own background.
                if ((isKey || besideKey) && ColorDistance(seen, key) <= 60) ++light;
            }
        EXPECT_GT(keyed, 200);
        EXPECT_EQ(keyShown, keyed) << "the art shows where the bitmap has its background";
        EXPECT_GT(shape, 300);
        EXPECT_EQ(shapeExact, shape) << "the shape drawn as it is";
        EXPECT_EQ(light, 0) << "no light box or rim";
        EXPECT_TRUE(SameIn(repainted, first, iconRect)) << "repaints pile nothing up";
        EXPECT_TRUE(SameIn(reshown, first, iconRect)) << "hidden and shown again";
    }
}

}  // namespace
