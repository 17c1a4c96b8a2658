// The two looks of the painted bar, drawn into a DIB of the bar's client size.
#include <gtest/gtest.h>
#include <limits.h>
#include <string>
#include "controls/ProgressPainting.h"
#include "controls/SkinProgress.h"
#include "support/Dib.h"
#include "support/GdiCount.h"
#include "support/HeapUsage.h"
#include "support/PaintSetup.h"
#include "support/TempDir.h"

using namespace Gdiplus::DllExports;

namespace {

// The tests set a bar's range and position directly, call the painting functions and read the
// pixels back from a 200 by 24 DIB. The arithmetic behind the fill widths and the percent text is
// checked first, on its own, and then through the pixels of the default look and of the image
// look. The last tests repeat the paints many times and watch the GDI object count and the heap.
// The backdrop is a colour that counts as neither green, grey nor ink, so unpainted pixels stand
// out.
const COLORREF kBackdrop = RGB(1, 2, 3);
const COLORREF kBorder = RGB(0x96, 0x96, 0x96);
const COLORREF kLightGreen = RGB(0x98, 0xDD, 0x5A);
const COLORREF kDarkGreen = RGB(0x83, 0xCC, 0x3E);
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// Takes the whole box between the two fill greens, ends included, so every step of the gradient
// between them counts.
bool IsGreen(COLORREF c) {
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return r >= 0x83 && r <= 0x98 && g >= 0xCC && g <= 0xDD && b >= 0x3E && b <= 0x5A;
}
bool IsGrey(COLORREF c) { return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c); }
// The backdrop is dark enough to pass as ink, hence its exclusion. Pure red and blue fail on their
// one full channel, and the lighter edge pixels of smoothed text are not counted.
bool IsInk(COLORREF c) { return GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60 && c != kBackdrop; }

struct ProgressPainting : ::testing::Test {
    GdiplusSession gdiplus;
    TextWindow window{"", 200, 24};
    SkinProgress bar;
    Dib dib{200, 24, kBackdrop};
    // The handle is lent to the bar without an attach, and TearDown takes it back before the bar's
    // destructor runs.
    void SetUp() override { bar.hwnd = window.hwnd; }
    void TearDown() override { bar.hwnd = nullptr; }
    void Set(int minimum, int maximum, int position) {
        bar.minimum = minimum;
        bar.maximum = maximum;
        bar.position = position;
    }
    // The columns of a row that show the green fill.
    int GreenColumns(int y) const {
        int n = 0;
        for (int x = 0; x < dib.width; ++x) n += IsGreen(dib.Pixel(x, y));
        return n;
    }
    // Dark pixels inside the bar, away from edges that image stretching blends.
    RECT InkBox() const {
        // Starts inside out, so a box without ink keeps right below left. Unlike in an ordinary
        // RECT, right and bottom are the last ink column and row themselves.
        RECT box = {dib.width, dib.height, -1, -1};
        for (int y = 3; y < dib.height - 3; ++y)
            for (int x = 3; x < dib.width - 3; ++x)
                if (IsInk(dib.Pixel(x, y))) {
                    box.left = x < box.left ? x : box.left;
                    box.top = y < box.top ? y : box.top;
                    box.right = x > box.right ? x : box.right;
                    box.bottom = y > box.bottom ? y : box.bottom;
                }
        return box;
    }
};

TEST_F(ProgressPainting, TrackPathPointsFollowThePart) {
    Gdiplus::Point p[8];
    TrackPoints(200, 24, p);
    // Down the left edge and back up the right one, in thirds of the height: 24 / 3 = 8.
    const int expected[8][2] = {{0, 0}, {0, 8}, {0, 16}, {0, 24}, {200, 24}, {200, 16}, {200, 8}, {200, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p[i].X, expected[i][0]) << i;
        EXPECT_EQ(p[i].Y, expected[i][1]) << i;
    }
}

TEST_F(ProgressPainting, FillWidths) {
    // The part is the position over the length of the range, with the minimum not subtracted:
    // 50..150 at 100 gives 100 / 100 and the whole 200. A position equal to the maximum is handled
    // apart and gives 198, even when the range is empty. INT_MAX times 200 does not fit an int, so
    // the limit at the full width has to hold for that case too.
    struct Case { int minimum, maximum, position, width; } cases[] = {
        {0, 100, 0, 0},       {0, 100, 50, 100},    {0, 100, 100, 198},  // full: w - 2
        {50, 150, 100, 200},  {50, 150, 150, 198},  {0, 100, 150, 200},  // above 1: clipped at w
        {0, 100, -5, 0},      {100, 0, 50, 0},      {5, 5, 5, 198},      // empty range, full
        {5, 5, 3, 0},         {0, 1, INT_MAX, 200}, {INT_MIN, INT_MAX, 7, 0},
    };
    for (const Case& c : cases) {
        Set(c.minimum, c.maximum, c.position);
        EXPECT_EQ(FillWidth(bar, 200), c.width) << c.minimum << ".." << c.maximum << " at " << c.position;
    }
}

TEST_F(ProgressPainting, FillImageWidthsStayInsideTheImage) {
    // The source width is the same part taken of the image's 80 columns: at 50 of 100 it is 40,
    // stretched over 100 columns of the bar. Past the maximum the destination grows to 200, but
    // the source stops at 80, the last column there is to read.
    struct Case { int maximum, position, destination; UINT source; } cases[] = {
        {100, 0, 0, 0}, {100, 50, 100, 40}, {100, 100, 198, 80}, {100, 150, 200, 80}, {100, -50, 0, 0}, {0, 7, 0, 0},
    };
    for (const Case& c : cases) {
        Set(0, c.maximum, c.position);
        // Neither start value is an expected result, so an output left unwritten fails.
        int d = -1;
        UINT s = 999;
        FillImageWidths(bar, 200, 80, &d, &s);
        EXPECT_EQ(d, c.destination) << c.position << " of " << c.maximum;
        EXPECT_EQ(s, c.source) << c.position << " of " << c.maximum;
    }
}

TEST_F(ProgressPainting, PercentTexts) {
    // The percentage is not limited to 0..100 as the widths are. Halves round away from zero: 1 of
    // 8 is 12.5 and gives 13%, -1 of 8 gives -13%. A small negative part gives 0% without a sign.
    // INT_MIN times 100 needs more than 32 bits.
    struct Case { int minimum, maximum, position; const wchar_t* text; } cases[] = {
        {0, 100, 0, L"0%"},     {0, 100, 50, L"50%"},    {0, 8, 1, L"13%"},     {0, 200, 1, L"1%"},
        {0, 3, 2, L"67%"},      {0, 100, 100, L"100%"},  {0, 100, 150, L"150%"}, {0, 100, -5, L"-5%"},
        {50, 150, 100, L"100%"}, {50, 150, 150, L"150%"}, {0, 1000, -1, L"0%"},  {0, 8, -1, L"-13%"},
        {5, 5, 5, L"100%"},     {5, 5, 4, L"0%"},        {0, 1, INT_MIN, L"-214748364800%"},
    };
    for (const Case& c : cases) {
        Set(c.minimum, c.maximum, c.position);
        WCHAR text[32];
        FormatPercent(bar, text);
        EXPECT_STREQ(text, c.text) << c.minimum << ".." << c.maximum << " at " << c.position;
    }
}

TEST_F(ProgressPainting, DefaultLookAtHalf) {
    Set(0, 100, 50);
    PaintDefaultLook(bar, dib.dc);
    // Border, one pixel wide on every side.
    for (int x : {0, 199}) EXPECT_EQ(dib.Pixel(x, 20), kBorder) << x;
    for (int y : {0, 23}) EXPECT_EQ(dib.Pixel(150, y), kBorder) << y;
    // Track: grey, lighter through the middle third than at its edges.
    COLORREF edge = dib.Pixel(150, 2), middle = dib.Pixel(190, 12);
    EXPECT_TRUE(IsGrey(edge) && IsGrey(middle));
    EXPECT_LE(ColorDistance(middle, RGB(0xC6, 0xC6, 0xC6)), 6);
    EXPECT_LT(GetRValue(edge), GetRValue(middle));
    // Fill bands (1, 1, 100, 11) and (1, 12, 100, 11): columns 1..100, rows 1..22.
    RECT ink = InkBox();
    for (int y = 1; y <= 22; ++y) {
        EXPECT_FALSE(IsGreen(dib.Pixel(0, y))) << y;
        // Column 60 lies inside the fill and left of the text, so it must be green in every fill
        // row; column 100 is crossed by the text.
        EXPECT_TRUE(IsGreen(dib.Pixel(60, y))) << y;
        if (y >= ink.top && y <= ink.bottom) continue;  // the text crosses the fill's end
        EXPECT_TRUE(IsGreen(dib.Pixel(100, y))) << y;
        EXPECT_FALSE(IsGreen(dib.Pixel(101, y))) << y;
    }
    EXPECT_FALSE(IsGreen(dib.Pixel(60, 0)));
    EXPECT_FALSE(IsGreen(dib.Pixel(60, 23)));
    // Light at the top, dark at the middle, light again towards the bottom.
    EXPECT_LE(ColorDistance(dib.Pixel(60, 1), kLightGreen), 4);
    EXPECT_LE(ColorDistance(dib.Pixel(60, 12), kDarkGreen), 4);
    // Compares two rows and pins no colour, since the gradient need not be fully light again at
    // row 21.
    EXPECT_LT(ColorDistance(dib.Pixel(60, 21), kLightGreen), ColorDistance(dib.Pixel(60, 13), kLightGreen));
    // The text is centred in (0, 0, 200, 24).
    ASSERT_GE(ink.right, ink.left);
    // The check for ink comes first because an empty box would pass here: (200 + -1) / 2 is 99.5.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 12, 2);
}

TEST_F(ProgressPainting, DefaultLookFillWidths) {
    // The fill starts at column 1. A width of 198 therefore ends at column 198, while 200 runs
    // over the edge and shows 199 columns.
    struct Case { int minimum, maximum, position, greenColumns; } cases[] = {
        {0, 100, 0, 0}, {0, 100, 100, 198}, {50, 150, 100, 199}, {0, 100, 150, 199}, {0, 100, -30, 0}, {3, 3, 1, 0},
    };
    for (const Case& c : cases) {
        dib.Fill(kBackdrop);
        Set(c.minimum, c.maximum, c.position);
        PaintDefaultLook(bar, dib.dc);
        // Row 4 is above the text.
        EXPECT_EQ(GreenColumns(4), c.greenColumns) << c.minimum << ".." << c.maximum << " at " << c.position;
    }
    // Full: the border's right column stays; w wide covers it.
    Set(0, 100, 100);
    PaintDefaultLook(bar, dib.dc);
    EXPECT_EQ(dib.Pixel(199, 4), kBorder);
    Set(50, 150, 100);
    PaintDefaultLook(bar, dib.dc);
    EXPECT_TRUE(IsGreen(dib.Pixel(199, 4)));
}

TEST_F(ProgressPainting, ImageLookDrawsTheTextOfThePart) {
    // No images at all: the paint is the text alone.
    struct Case { int maximum, position; const wchar_t* text; } cases[] = {
        {100, 0, L"0%"}, {100, 50, L"50%"}, {8, 1, L"13%"}, {200, 1, L"1%"},
        {3, 2, L"67%"}, {100, 100, L"100%"}, {100, 150, L"150%"}, {100, -5, L"-5%"},
    };
    // Neither file exists, so the paint has to carry on when both images fail to load.
    ASSERT_TRUE(bar.backgroundFile.Set("missing-background.bmp"));
    ASSERT_TRUE(bar.fillFile.Set("missing-fill.bmp"));
    for (const Case& c : cases) {
        Set(0, c.maximum, c.position);
        dib.Fill(RGB(255, 255, 255));
        PaintImageLook(bar, dib.dc);
        Dib reference(200, 24, RGB(255, 255, 255));
        // The reference uses the same font, size and white ground, so even the smoothed edges of
        // the glyphs must match exactly.
        DrawReferenceText(reference.dc, window.font, c.text, 200, 24);
        int differing = 0, ink = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 3; x < 197; ++x) {
                differing += dib.Pixel(x, y) != reference.Pixel(x, y);
                ink += reference.Pixel(x, y) != RGB(255, 255, 255);
            }
        // Two blank pictures would also be equal, so the reference must hold some text.
        EXPECT_GT(ink, 10) << "reference drew nothing at " << c.position;
        EXPECT_EQ(differing, 0) << c.position << " of " << c.maximum;
    }
}

// Adds two image files in plain colours, both of other sizes than the bar, so that drawing them
// has to stretch them. The base SetUp runs first to give the bar its window.
struct ProgressPaintingImageLook : ProgressPainting {
    TempDir dir;
    void SetUp() override {
        ProgressPainting::SetUp();
        WriteSolidBmp(dir.File("back.bmp"), 50, 10, kRed);
        WriteSolidBmp(dir.File("fill.bmp"), 80, 10, kBlue);
        ASSERT_TRUE(bar.backgroundFile.Set(dir.File("back.bmp").c_str()));
        ASSERT_TRUE(bar.fillFile.Set(dir.File("fill.bmp").c_str()));
    }
};

TEST_F(ProgressPaintingImageLook, BackgroundStretchedAndFillRevealedFromTheLeft) {
    Set(0, 100, 50);
    PaintImageLook(bar, dib.dc);
    EXPECT_EQ(dib.Pixel(150, 3), kRed);
    EXPECT_EQ(dib.Pixel(196, 20), kRed);
    EXPECT_EQ(dib.Pixel(150, 4), kRed);
    EXPECT_EQ(dib.Pixel(50, 4), kBlue);
    // At half, the fill is 100 wide and ends near column 100. The samples at 97 and 104 leave a
    // few columns on either side for the blended edge.
    EXPECT_EQ(dib.Pixel(97, 12 - 8), kBlue);
    EXPECT_EQ(dib.Pixel(104, 4), kRed);
    // The fill keeps a 1-pixel margin; its edges blend with the background.
    EXPECT_LT(GetBValue(dib.Pixel(50, 0)), 0x40);
    EXPECT_LT(GetBValue(dib.Pixel(50, 23)), 0x40);
    RECT ink = InkBox();
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
}

TEST_F(ProgressPaintingImageLook, OutOfRangePositionsDrawNoGarbage) {
    // Columns 20 and 150 share one expected colour: past the maximum the fill covers both, below
    // zero it covers neither.
    struct Case { int position; COLORREF at150; } cases[] = {{150, kBlue}, {-50, kRed}, {INT_MAX, kBlue}};
    for (const Case& c : cases) {
        Set(0, 100, c.position);
        dib.Fill(kBackdrop);
        PaintImageLook(bar, dib.dc);
        EXPECT_EQ(dib.Pixel(150, 4), c.at150) << c.position;
        EXPECT_EQ(dib.Pixel(20, 4), c.at150) << c.position;
        // Nothing but the two image colours, their blends and the text.
        for (int x = 3; x < 197; ++x) {
            COLORREF p = dib.Pixel(x, 4);
            // Red, blue, their blends and black text all have a green channel of zero. The
            // backdrop's is 2, so a column left unpainted fails as well.
            EXPECT_EQ(GetGValue(p), 0) << c.position << " x " << x;
        }
    }
}

TEST_F(ProgressPaintingImageLook, MissingFillStillPaintsBackgroundAndText) {
    ASSERT_TRUE(bar.fillFile.Set(dir.File("nothing-here.bmp").c_str()));
    Set(0, 100, 50);
    PaintImageLook(bar, dib.dc);
    // Column 50 would be blue at this position if the fill had loaded.
    EXPECT_EQ(dib.Pixel(50, 4), kRed);
    EXPECT_EQ(dib.Pixel(150, 4), kRed);
    RECT ink = InkBox();
    ASSERT_GE(ink.right, ink.left);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
}

// Object and memory growth over `cycles` calls of `paint`, after a warm-up.
template <class Paint>
void Growth(int cycles, Paint paint, int* objects, long* bytes) {
    // Objects that the first calls create once and keep are taken before the baseline, so they
    // don't count as growth.
    for (int i = 0; i < 50; ++i) paint();
    int objectsBefore = GdiObjectCount();
    SIZE_T bytesBefore = HeapBytesInUse();
    for (int i = 0; i < cycles; ++i) paint();
    *objects = GdiObjectCount() - objectsBefore;
    *bytes = (long)(HeapBytesInUse() - bytesBefore);
}

// A leak of one GDI object and one GDI+ path per cycle shows in both counts.
TEST(ProgressPaintingGrowth, CountsSeeADeliberateLeak) {
    GdiplusSession gdiplus;
    // The leaked objects are collected here so that they can be freed at the end, while the GDI+
    // session still runs. The vectors grow too, but by only a few pointers a cycle, far less than
    // the 100 bytes a cycle the test asks for.
    std::vector<HBRUSH> brushes;
    std::vector<Gdiplus::GpPath*> paths;
    int objects;
    long bytes;
    Growth(1000, [&] {
        brushes.push_back(CreateSolidBrush(RGB(1, 2, 3)));
        Gdiplus::GpPath* path = nullptr;
        GdipCreatePath(Gdiplus::FillModeAlternate, &path);
        Gdiplus::Point p[8];
        TrackPoints(200, 24, p);
        GdipAddPathLine2I(path, p, 8);
        paths.push_back(path);
    }, &objects, &bytes);
    // The brushes show in the handle count, the paths in the heap bytes.
    EXPECT_GE(objects, 1000);
    EXPECT_GT(bytes, 100 * 1000);
    for (HBRUSH b : brushes) DeleteObject(b);
    for (Gdiplus::GpPath* p : paths) GdipDeletePath(p);
}

// Spread over 10,000 paints this is about 6.5 bytes each.
const long kAllowedBytes = 64 * 1024;  // far below what one object per paint leaks

TEST_F(ProgressPainting, NoGrowthOverTenThousandPaintsOfTheDefaultLook) {
    // A part of 37 gives a fill of 74 columns, so border, track, fill and text all take part in
    // each paint.
    Set(0, 100, 37);
    int objects;
    long bytes;
    Growth(10000, [&] { PaintDefaultLook(bar, dib.dc); }, &objects, &bytes);
    EXPECT_EQ(objects, 0);
    EXPECT_LT(bytes, kAllowedBytes);
}

TEST_F(ProgressPaintingImageLook, NoGrowthOverTenThousandPaintsOfTheImageLook) {
    Set(0, 100, 37);
    int objects;
    long bytes;
    // Whatever a paint takes for the two images must be released, or kept from the warm-up on, for
    // the handle count to match exactly.
    Growth(10000, [&] { PaintImageLook(bar, dib.dc); }, &objects, &bytes);
    EXPECT_EQ(objects, 0);
    EXPECT_LT(bytes, kAllowedBytes);
}

}  // namespace
