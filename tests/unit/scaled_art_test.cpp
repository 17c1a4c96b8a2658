// Art by the window's scale and frames that keep their borders, painted into
// a DIB at the DPI of the prefix the test runs in (96, or the 120, 144 and
// 192 prefixes that POMEREL_TEST_DPI names).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include "controls/ControlState.h"
#include "controls/SkinButton.h"
#include "controls/SkinCheck.h"
#include "core/BuiltInArt.h"
#include "core/ImageStore.h"
#include "core/ScaledArt.h"
#include "core/WindowDpi.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/PluginText.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

const COLORREF kBack = RGB(1, 2, 3);
const COLORREF kEdge = RGB(250, 250, 0);
const COLORREF kInside = RGB(20, 90, 200);

int ExpectedDpi() {
    const char* dpi = getenv("POMEREL_TEST_DPI");
    return dpi ? atoi(dpi) : 96;
}

// Five frames of `fw` x `fh`, each a `border`-pixel frame of kEdge around kInside.
std::string FramedSprite(int fw, int fh, int border) {
    return BmpBytes(fw, fh * 5, [=](int x, int y) {
        int fy = y % fh;
        bool edge = x < border || x >= fw - border || fy < border || fy >= fh - border;
        return edge ? kEdge : kInside;
    });
}

// The run of `color` from an edge of the DIB inwards, along the middle
// and at a quarter of each side: the same on every line, else -1.
struct Runs {
    int left, top, right, bottom;
};
int RunAlong(const Dib& dib, COLORREF color, int x0, int y0, int dx, int dy, int limit) {
    int n = 0;
    while (n < limit && dib.Pixel(x0 + dx * n, y0 + dy * n) == color) ++n;
    return n;
}
Runs EdgeRuns(const Dib& dib, COLORREF color) {
    int w = dib.width, h = dib.height;
    Runs r = {-2, -2, -2, -2};
    auto merge = [](int* into, int run) { *into = *into == -2 || *into == run ? run : -1; };
    for (int q = 1; q <= 3; ++q) {
        int y = h * q / 4, x = w * q / 4;
        merge(&r.left, RunAlong(dib, color, 0, y, 1, 0, w));
        merge(&r.right, RunAlong(dib, color, w - 1, y, -1, 0, w));
        merge(&r.top, RunAlong(dib, color, x, 0, 0, 1, h));
        merge(&r.bottom, RunAlong(dib, color, x, h - 1, 0, -1, h));
    }
    return r;
}

struct ScaledArt : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    HWND parent = nullptr;
    int dpi = ExpectedDpi();
    void SetUp() override { parent = MakeTopWindow(WS_POPUP, 0, 0, 400, 300); }
    void TearDown() override {
        DestroyWindow(parent);
        ReleaseImageStore();
    }
    SkinButton* Button(const std::string& file, int w, int h) {
        HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 0, 0, w, h);
        SkinButton* button = new SkinButton();
        EXPECT_EQ(button->SetSkinFromFile(window, Text(dir.File(file.c_str())).c_str()), 1);
        return button;
    }
    COLORREF Centre(SkinButton* button, int w, int h) {
        Dib dib(w, h, kBack);
        button->Paint(dib.dc);
        return dib.Pixel(w / 2, h / 2);
    }
};

// An image check box's strip, as a button's sprite: its @1.5x or @2x file
// by the window's scale, drawn pixel for pixel at its own scale.
TEST_F(ScaledArt, ACheckBoxStripIsDrawnFromTheArtForTheScale) {
    const COLORREF colour[3] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180)};
    const char* const names[3] = {"check.bmp", "check@1.5x.bmp", "check@2x.bmp"};
    for (int i = 0; i < 3; ++i) {
        int side = 14 * (2 + i) / 2;  // 14, 21, 28
        dir.Write(names[i], BmpBytes(side, side * 8, [&](int, int) { return colour[i]; }));
    }
    int want = dpi <= 96 ? 0 : dpi <= 144 ? 1 : 2;
    int h = 20 * dpi / 96;
    HWND window = MakeChild(parent, "BUTTON", "", BS_AUTOCHECKBOX, 0, 0, 200, h);
    SkinCheck* check = new SkinCheck();
    ASSERT_TRUE(check->Attach(window, Text(dir.File(names[0])).c_str(), RGB(0, 0, 0)));
    Dib dib(200, h, kBack);
    check->Paint(dib.dc);
    int side = 14 * dpi / 96;
    EXPECT_EQ(dib.Pixel(side / 2, h / 2), colour[want]);
    int run = RunAlong(dib, colour[want], 0, h / 2, 1, 0, 200);
    EXPECT_LE(abs(run - side), 1) << "the mark is " << run << " wide";
}

TEST_F(ScaledArt, TheWindowIsAtThePrefixsDpi) {
    EXPECT_EQ(WindowDpi(parent), dpi);
    EXPECT_EQ(WindowDpi(nullptr), dpi);
}

// Which file a button paints, by the files beside it: the smallest at or
// above the scale, else the largest below it.
TEST_F(ScaledArt, TheSmallestArtAtOrAboveTheScaleIsChosen) {
    const COLORREF colour[3] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180)};
    const char* const names[3] = {"art.bmp", "art@1.5x.bmp", "art@2x.bmp"};
    const int percent[3] = {100, 150, 200};
    struct Case {
        const char* present;  // of the three, by index
        int at96, at120, at144, at192;
    } cases[] = {
        {"0", 0, 0, 0, 0},   {"02", 0, 2, 2, 2}, {"01", 0, 1, 1, 1},
        {"012", 0, 1, 1, 2}, {"2", 2, 2, 2, 2},  {"12", 1, 1, 1, 2},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) DeleteFileA(dir.File(names[i]).c_str());
        for (const char* p = c.present; *p; ++p) {
            int i = *p - '0';
            COLORREF frames[5] = {colour[i], colour[i], colour[i], colour[i], colour[i]};
            dir.Write(names[i], SpriteBmp(60 * percent[i] / 100, 20 * percent[i] / 100, frames));
        }
        int want = dpi <= 96 ? c.at96 : dpi <= 120 ? c.at120 : dpi <= 144 ? c.at144 : c.at192;
        SkinButton* button = Button("art.bmp", 60 * dpi / 96, 20 * dpi / 96);
        EXPECT_EQ(Centre(button, 60 * dpi / 96, 20 * dpi / 96), colour[want]) << "files " << c.present;
        DestroyWindow(button->hwnd);
    }
}

// The store's file changes, for the @ files: added, rewritten and removed
// between two paints of the same button.
TEST_F(ScaledArt, AnArtFileAddedRewrittenOrRemovedShowsAtTheNextPaint) {
    const COLORREF base[5] = {RGB(200, 0, 0), 0, 0, 0, 0}, big[5] = {RGB(0, 0, 180), 0, 0, 0, 0},
                   other[5] = {RGB(0, 150, 150), 0, 0, 0, 0};
    int w = 60 * dpi / 96, h = 20 * dpi / 96;
    dir.Write("art.bmp", SpriteBmp(60, 20, base));
    SkinButton* button = Button("art.bmp", w, h);
    EXPECT_EQ(Centre(button, w, h), base[0]);
    dir.Write("art@2x.bmp", SpriteBmp(120, 40, big));
    // At 100 % the named file is still the one.
    COLORREF scaled = dpi > 96 ? big[0] : base[0];
    EXPECT_EQ(Centre(button, w, h), scaled) << "added";
    EXPECT_EQ(Centre(button, w, h), scaled) << "kept";
    dir.Write("art@2x.bmp", SpriteBmp(120, 42, other));
    EXPECT_EQ(Centre(button, w, h), dpi > 96 ? other[0] : base[0]) << "rewritten";
    DeleteFileA(dir.File("art@2x.bmp").c_str());
    EXPECT_EQ(Centre(button, w, h), base[0]) << "removed";
    DeleteFileA(dir.File("art.bmp").c_str());
    dir.Write("art@2x.bmp", SpriteBmp(120, 40, big));
    EXPECT_EQ(Centre(button, w, h), big[0]) << "only the @2x file left";
}

// The border of a frame drawn at another size: k pixels on every side, k
// the whole scale of the art against the window (1 at 96 and 120, 2 at 144
// and 192 for 96-dpi art; the art's own at its own scale).
TEST_F(ScaledArt, StretchedFramesKeepTheirBorderOnAllFourSides) {
    int whole = dpi >= 144 ? 2 : 1;
    struct Case {
        const char* file;
        int fw, fh, border;  // in the file's pixels
        int artDpi;          // the scale the file is for
        int w, h;            // at 96 dpi
    } cases[] = {
        {"mui.bmp", 80, 26, 1, 96, 75, 23},      // MUI2's buttons from larger art
        {"mui.bmp", 80, 26, 1, 96, 120, 30},     // and from smaller art
        {"thick.bmp", 80, 26, 3, 96, 75, 23},    // the default's widest border
        {"thin.border1.bmp", 80, 26, 1, 96, 100, 40},
        {"wide.border4.bmp", 60, 30, 4, 96, 90, 40},
        {"sides.border1-2-3-4.bmp", 60, 30, 0, 96, 90, 40},
    };
    for (const Case& c : cases) {
        if (c.border) dir.Write(c.file, FramedSprite(c.fw, c.fh, c.border));
        else
            dir.Write(c.file, BmpBytes(c.fw, c.fh * 5, [&](int x, int y) {
                          int fy = y % c.fh;
                          bool edge = x < 1 || fy < 2 || x >= c.fw - 3 || fy >= c.fh - 4;
                          return edge ? kEdge : kInside;
                      }));
        int w = c.w * dpi / 96, h = c.h * dpi / 96;
        SkinButton* button = Button(c.file, w, h);
        Dib dib(w, h, kBack);
        button->Paint(dib.dc);
        Runs r = EdgeRuns(dib, kEdge);
        int k = c.border * whole;
        if (c.border) {
            EXPECT_EQ(r.left, k) << c.file << " " << w << " x " << h;
            EXPECT_EQ(r.top, k) << c.file << " " << w << " x " << h;
            EXPECT_EQ(r.right, k) << c.file << " " << w << " x " << h;
            EXPECT_EQ(r.bottom, k) << c.file << " " << w << " x " << h;
        } else {
            EXPECT_EQ(r.left, 1 * whole) << c.file;
            EXPECT_EQ(r.top, 2 * whole) << c.file;
            EXPECT_EQ(r.right, 3 * whole) << c.file;
            EXPECT_EQ(r.bottom, 4 * whole) << c.file;
        }
        EXPECT_EQ(dib.Pixel(0, 0), kEdge) << c.file;
        EXPECT_EQ(dib.Pixel(w - 1, h - 1), kEdge) << c.file;
        EXPECT_EQ(dib.Pixel(w / 2, h / 2), kInside) << c.file;
        EXPECT_EQ(dib.Count(kBack, 0, 0, w, h), 0) << c.file;
        DestroyWindow(button->hwnd);
    }
}

// Art larger than the window's scale, made smaller into a pill's sizes
// (the sample's Next pill, 80 x 26 art, is 100 x 33 at 120 dpi): the same
// pixels across each side's last three, from the left as from the right and
// from the top as from the bottom, and the border shows there. At the art's
// own scale it is copied exactly.
TEST_F(ScaledArt, ArtMadeSmallerKeepsTheSameBorderOnOppositeSides) {
    struct Case {
        const char* name;
        bool with15, with2;  // the @1.5x (2-pixel border) and @2x (2-pixel border) files
    } cases[] = {{"pill.bmp", true, true}, {"big.bmp", false, true}};
    for (const Case& c : cases) {
        std::string stem(c.name, strlen(c.name) - 4);
        dir.Write(c.name, FramedSprite(80, 26, 1));
        if (c.with15) dir.Write((stem + "@1.5x.bmp").c_str(), FramedSprite(120, 39, 2));
        if (c.with2) dir.Write((stem + "@2x.bmp").c_str(), FramedSprite(160, 52, 2));
        const SIZE sizes[] = {{(80 * dpi + 48) / 96, (26 * dpi + 48) / 96}, {100, 33}, {(75 * dpi + 48) / 96, (23 * dpi + 48) / 96}};
        for (SIZE size : sizes) {
            int w = size.cx, h = size.cy;
            SkinButton* button = Button(c.name, w, h);
            Dib dib(w, h, kBack);
            button->Paint(dib.dc);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(dib.Pixel(i, h / 2), dib.Pixel(w - 1 - i, h / 2))
                    << c.name << " " << w << " x " << h << ": " << i << " in from the left and the right";
                EXPECT_EQ(dib.Pixel(w / 2, i), dib.Pixel(w / 2, h - 1 - i))
                    << c.name << " " << w << " x " << h << ": " << i << " in from the top and the bottom";
            }
            COLORREF edge[4] = {dib.Pixel(0, h / 2), dib.Pixel(w - 1, h / 2), dib.Pixel(w / 2, 0), dib.Pixel(w / 2, h - 1)};
            for (COLORREF e : edge)
                EXPECT_LT(ColorDistance(e, kEdge), ColorDistance(e, kInside)) << c.name << " " << w << " x " << h;
            if (dpi == 96 && c.with15) {
                // The named file at its own scale: its 1-pixel border exactly.
                Runs r = EdgeRuns(dib, kEdge);
                EXPECT_TRUE(r.left == 1 && r.top == 1 && r.right == 1 && r.bottom == 1) << w << " x " << h;
            }
            DestroyWindow(button->hwnd);
        }
    }
}

// Art made for the window's scale is copied: its own border, exactly.
TEST_F(ScaledArt, ArtForTheWindowsScaleKeepsItsOwnBorder) {
    if (dpi != 144 && dpi != 192) GTEST_SKIP() << "no art is made for " << dpi << " dpi";
    const char* name = dpi == 144 ? "own@1.5x.bmp" : "own@2x.bmp";
    int percent = dpi * 100 / 96, border = dpi == 144 ? 2 : 2;
    dir.Write("own.bmp", FramedSprite(80, 26, 1));
    dir.Write(name, FramedSprite(80 * percent / 100, 26 * percent / 100, border));
    // The size of the art, and larger and smaller buttons.
    const SIZE sizes[] = {{80 * percent / 100, 26 * percent / 100}, {75 * dpi / 96, 23 * dpi / 96}, {200, 70}};
    for (SIZE s : sizes) {
        SkinButton* button = Button("own.bmp", s.cx, s.cy);
        Dib dib(s.cx, s.cy, kBack);
        button->Paint(dib.dc);
        Runs r = EdgeRuns(dib, kEdge);
        EXPECT_EQ(r.left, border) << s.cx << " x " << s.cy;
        EXPECT_EQ(r.top, border) << s.cx << " x " << s.cy;
        EXPECT_EQ(r.right, border) << s.cx << " x " << s.cy;
        EXPECT_EQ(r.bottom, border) << s.cx << " x " << s.cy;
        EXPECT_EQ(dib.Pixel(s.cx / 2, s.cy / 2), kInside);
        DestroyWindow(button->hwnd);
    }
}

// The dialogs' built-in button art at the dialog buttons' sizes (85 x 30 at
// 96 dpi): drawn at the window's scale, so each side's corner part (the
// default 3 pixels at that scale) is a line of the drawn frame as it is,
// neither widened nor narrowed nor filtered.
TEST_F(ScaledArt, TheBuiltInButtonArtKeepsAnEvenEdge) {
    int w = 85 * dpi / 96, h = 30 * dpi / 96;
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 0, 0, w, h);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromBuiltInArt(window, ButtonSprite), 1);
    Dib dib(w, h, kBack);
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Count(kBack, 0, 0, w, h), 0);
    int x = w / 2, y = h / 2;
    if (dpi == 96) {
        // Copied across, stretched only between its corners downwards: the
        // outermost pixel of each side once.
        int run[4] = {RunAlong(dib, dib.Pixel(0, y), 0, y, 1, 0, w), RunAlong(dib, dib.Pixel(x, 0), x, 0, 0, 1, h),
                      RunAlong(dib, dib.Pixel(w - 1, y), w - 1, y, -1, 0, w),
                      RunAlong(dib, dib.Pixel(x, h - 1), x, h - 1, 0, -1, h)};
        for (int side = 0; side < 4; ++side) EXPECT_EQ(run[side], 1) << "side " << side;
    }
    int percent = SpritePercent(dpi), corner = (3 * percent + 50) / 100;
    Gdiplus::GpBitmap* sprite = DrawBuiltInSprite(ButtonSprite, percent);
    ASSERT_NE(sprite, nullptr);
    UINT aw = 0, ah = 0;
    Gdiplus::DllExports::GdipGetImageWidth((Gdiplus::GpImage*)sprite, &aw);
    Gdiplus::DllExports::GdipGetImageHeight((Gdiplus::GpImage*)sprite, &ah);
    int fw = (int)aw, fh = (int)ah / 5;
    Dib art(fw, fh, kBack);
    Gdiplus::GpGraphics* graphics = nullptr;
    Gdiplus::DllExports::GdipCreateFromHDC(art.dc, &graphics);
    Gdiplus::DllExports::GdipDrawImageRectRectI(graphics, (Gdiplus::GpImage*)sprite, 0, 0, fw, fh, 0, 0, fw, fh,
                                                Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
    Gdiplus::DllExports::GdipDeleteGraphics(graphics);
    Gdiplus::DllExports::GdipDisposeImage((Gdiplus::GpImage*)sprite);
    GdiFlush();
    auto anyRow = [&](bool fromRight) {
        for (int r = 0; r < fh; ++r) {
            bool same = true;
            for (int i = 0; i < corner && same; ++i)
                same = fromRight ? dib.Pixel(w - 1 - i, y) == art.Pixel(fw - 1 - i, r) : dib.Pixel(i, y) == art.Pixel(i, r);
            if (same) return true;
        }
        return false;
    };
    auto anyColumn = [&](bool fromBottom) {
        for (int c = 0; c < fw; ++c) {
            bool same = true;
            for (int i = 0; i < corner && same; ++i)
                same = fromBottom ? dib.Pixel(x, h - 1 - i) == art.Pixel(c, fh - 1 - i) : dib.Pixel(x, i) == art.Pixel(c, i);
            if (same) return true;
        }
        return false;
    };
    EXPECT_TRUE(anyRow(false)) << "left";
    EXPECT_TRUE(anyRow(true)) << "right";
    EXPECT_TRUE(anyColumn(false)) << "top";
    EXPECT_TRUE(anyColumn(true)) << "bottom";
    // The border: darker than what it frames, on all four sides.
    COLORREF edge[4] = {dib.Pixel(0, y), dib.Pixel(x, 0), dib.Pixel(w - 1, y), dib.Pixel(x, h - 1)};
    COLORREF inside[4] = {dib.Pixel(corner + 1, y), dib.Pixel(x, corner + 1), dib.Pixel(w - 2 - corner, y),
                          dib.Pixel(x, h - 2 - corner)};
    for (int side = 0; side < 4; ++side)
        EXPECT_GT(ColorDistance(edge[side], inside[side]), 20) << "no border on side " << side;
    DestroyWindow(window);
}

}  // namespace
