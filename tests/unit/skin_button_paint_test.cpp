// What an image button paints into a device context: the frame its state
// chooses, at its own size when it fits the button exactly and stretched over
// the whole button otherwise, and the caption centred in white.
#include <gtest/gtest.h>
#include "controls/ControlState.h"
#include "controls/SkinButton.h"
#include "core/BuiltInArt.h"
#include "core/ControlRegistry.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

const COLORREF kBack = RGB(1, 2, 3);
const COLORREF kFrames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};

struct SkinButtonPaint : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    HWND parent = nullptr;
    void SetUp() override { parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200); }
    void TearDown() override { DestroyWindow(parent); }

    // A 60 x 30 button skinned from a 40 x 100 sprite of five 20-row frames.
    SkinButton* Skinned(const char* caption, DWORD style = 0, int rows = 20, int extra = 0) {
        dir.Write("sprite.bmp", SpriteBmp(40, rows, kFrames, extra));
        HWND window = MakeChild(parent, "BUTTON", caption, BS_PUSHBUTTON | style, 10, 10, 60, 30);
        SkinButton* button = new SkinButton();
        EXPECT_EQ(button->SetSkinFromFile(window, dir.File("sprite.bmp").c_str()), 1);
        return button;
    }
};

TEST_F(SkinButtonPaint, EachStateWordPaintsItsFrameByPrecedence) {
    SkinButton* button = Skinned("");
    struct Case {
        unsigned state;
        int frame;
    } cases[] = {
        {0x00, 0}, {StateNormal, 0}, {StateHover, 1}, {StatePressed, 2}, {StateDisabled, 3}, {StateFocused, 4},
        {StateNormal | StateHover, 1}, {StatePressed | StateDisabled, 3}, {StateHover | StateFocused, 1},
        {StateHover | StatePressed, 2}, {StatePressed | StateFocused, 2}, {StateDisabled | StateFocused, 3},
        {StateHover | StatePressed | StateDisabled | StateFocused, 3}, {StateNormal | StateFocused, 4},
    };
    for (const Case& c : cases) {
        Dib dib(60, 30, kBack);
        button->state = c.state;
        // The focused frame is the focus cue: shown only with the focus.
        SetFocus(c.state & StateFocused ? button->hwnd : parent);
        button->Paint(dib.dc);
        // The 40 x 20 frame stretched over all of the 60 x 30 button, in
        // its own colour to the last row and column: nothing of the ground,
        // no blend with the next frame. Over a hover or a press the focus
        // keeps the stock dotted rectangle, 3 pixels in.
        bool dots = (c.state & StateFocused) && (c.frame == 1 || c.frame == 2);
        if (!dots) {
            EXPECT_EQ(dib.Count(kFrames[c.frame], 0, 0, 60, 30), 60 * 30) << "state " << c.state;
            continue;
        }
        int offRing = dib.Count(kFrames[c.frame], 0, 0, 60, 3) + dib.Count(kFrames[c.frame], 0, 27, 60, 30) +
                      dib.Count(kFrames[c.frame], 0, 3, 3, 27) + dib.Count(kFrames[c.frame], 57, 3, 60, 27) +
                      dib.Count(kFrames[c.frame], 4, 4, 56, 26);
        EXPECT_EQ(offRing, 60 * 30 - (54 * 24 - 52 * 22)) << "state " << c.state;
        EXPECT_LT(dib.Count(kFrames[c.frame], 0, 0, 60, 30), 60 * 30) << "no dotted rectangle, state " << c.state;
    }
}

TEST_F(SkinButtonPaint, TheCaptionIsWhiteAndCentred) {
    SkinButton* button = Skinned("OK");
    DeleteFileA(dir.File("sprite.bmp").c_str());  // the caption alone, on a dark ground
    Dib dib(60, 30, kBack);
    button->Paint(dib.dc);
    int left = 60, right = -1, top = 30, bottom = -1, nearWhite = 0, tinted = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            COLORREF p = dib.Pixel(x, y);
            if (p == kBack) continue;
            // Anti-aliased edges blend white into the ground: grey, never tinted.
            if (ColorDistance(p, RGB(GetGValue(p), GetGValue(p), GetGValue(p))) > 6) ++tinted;
            if (ColorDistance(p, RGB(255, 255, 255)) <= 60) ++nearWhite;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GT(nearWhite, 5) << "no white caption";
    EXPECT_EQ(tinted, 0);
    // The ink's box is centred on the 60 x 30 client area.
    EXPECT_NEAR((left + right) / 2.0, 29.5, 2.0);
    EXPECT_NEAR((top + bottom) / 2.0, 14.5, 2.5);
    EXPECT_GT(right - left, 6);
}

TEST_F(SkinButtonPaint, ASpriteOf133RowsGives26RowFramesAndHidesItsLastRows) {
    SkinButton* button = Skinned("", 0, 26, 3);
    for (int frame = 0; frame < 5; ++frame) {
        Dib dib(60, 30, kBack);
        button->state = frame == 0 ? 0 : frame == 1 ? StateHover : frame == 2 ? StatePressed
                                                  : frame == 3 ? StateDisabled : StateFocused;
        SetFocus(frame == 4 ? button->hwnd : parent);
        button->Paint(dib.dc);
        EXPECT_EQ(dib.Count(kFrames[frame], 0, 0, 60, 30), 60 * 30) << "frame " << frame;
        EXPECT_EQ(dib.Count(RGB(255, 0, 255), 0, 0, 60, 30), 0) << "frame " << frame;
    }
}

TEST_F(SkinButtonPaint, AButtonDisabledWhenSkinnedShowsFrame3UntilEnabled) {
    SkinButton* button = Skinned("", WS_DISABLED);
    EXPECT_EQ(button->state, (unsigned)StateDisabled);
    Dib dib(60, 30, kBack);
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Pixel(5, 5), kFrames[3]);
    EnableWindow(button->hwnd, TRUE);
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Pixel(5, 5), kFrames[0]);
    EnableWindow(button->hwnd, FALSE);
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Pixel(5, 5), kFrames[3]);
}

TEST_F(SkinButtonPaint, AMissingOrBrokenFileDrawsOnlyTheCaptionAndANewFileShowsAtTheNextPaint) {
    SkinButton* button = Skinned("");
    DeleteFileA(dir.File("sprite.bmp").c_str());
    Dib dib(60, 30, kBack);
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Count(kBack, 0, 0, 60, 30), 60 * 30);
    dir.Write("sprite.bmp", "not an image");
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Count(kBack, 0, 0, 60, 30), 60 * 30);
    // Still skinned and still painting: a file put in place shows at once.
    const COLORREF other[5] = {RGB(7, 70, 170), RGB(1, 1, 1), RGB(1, 1, 1), RGB(1, 1, 1), RGB(1, 1, 1)};
    dir.Write("sprite.bmp", SpriteBmp(40, 20, other));
    button->Paint(dib.dc);
    EXPECT_EQ(dib.Pixel(5, 5), RGB(7, 70, 170));
    EXPECT_EQ(FindSkinWindow(button->hwnd), button);
}

// Each colour names the pixel it came from: red = x, green = y.
COLORREF Coded(int x, int y) { return RGB(x * 2, y * 2, 77); }

TEST_F(SkinButtonPaint, AFrameOfTheButtonsSizeIsCopiedPixelForPixel) {
    dir.Write("coded.bmp", BmpBytes(60, 150, Coded));
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 10, 10, 60, 30);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromFile(window, dir.File("coded.bmp").c_str()), 1);
    button->state = StatePressed;
    Dib dib(60, 30, kBack);
    button->Paint(dib.dc);
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) wrong += dib.Pixel(x, y) != Coded(x, 60 + y);
    EXPECT_EQ(wrong, 0);
}

TEST_F(SkinButtonPaint, AStretchedFrameRepeatsItsOwnPixelsInOrderAndReachesEveryEdge) {
    // A 75 x 23 frame on the 88 x 25 and 120 x 29 buttons of real installers,
    // and on a smaller one.
    dir.Write("coded.bmp", BmpBytes(75, 115, Coded));
    const SIZE sizes[] = {{88, 25}, {120, 29}, {60, 20}};
    for (SIZE size : sizes) {
        HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 0, 0, size.cx, size.cy);
        SkinButton* button = new SkinButton();
        ASSERT_EQ(button->SetSkinFromFile(window, dir.File("coded.bmp").c_str()), 1);
        button->state = StateHover;  // frame 1: rows 23 to 45
        Dib dib(size.cx, size.cy, kBack);
        button->Paint(dib.dc);
        int foreign = 0, backwards = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x) {
                COLORREF p = dib.Pixel(x, y);
                int sx = GetRValue(p) / 2, sy = GetGValue(p) / 2;
                if (GetBValue(p) != 77 || p != Coded(sx, sy) || sx >= 75 || sy < 23 || sy >= 46) {
                    ++foreign;
                    continue;
                }
                if (x > 0 && GetRValue(dib.Pixel(x - 1, y)) > GetRValue(p)) ++backwards;
                if (y > 0 && GetGValue(dib.Pixel(x, y - 1)) > GetGValue(p)) ++backwards;
            }
        EXPECT_EQ(foreign, 0) << size.cx << " x " << size.cy << ": blended or outside the frame";
        EXPECT_EQ(backwards, 0) << size.cx << " x " << size.cy;
        // The corners show the frame's corners (the last ones when it grows).
        EXPECT_EQ(dib.Pixel(0, 0), Coded(0, 23)) << size.cx;
        if (size.cx > 75) EXPECT_EQ(dib.Pixel(size.cx - 1, size.cy - 1), Coded(74, 45)) << size.cx;
        DestroyWindow(window);
    }
}

TEST_F(SkinButtonPaint, TheEmbeddedButtonArtCoversItsButton) {
    g_moduleInstance = LoadLibraryA(POMEREL_DLL_PATH);
    ASSERT_NE(g_moduleInstance, nullptr);
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 10, 50, 85, 30);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromBuiltInArt(window, ButtonSprite), 1);
    EXPECT_EQ(FindSkinWindow(window), button);
    Dib frames[5] = {{85, 30, kBack}, {85, 30, kBack}, {85, 30, kBack}, {85, 30, kBack}, {85, 30, kBack}};
    const unsigned states[5] = {0, StateHover, StatePressed, StateDisabled, StateFocused};
    for (int f = 0; f < 5; ++f) {
        button->state = states[f];
        SetFocus(f == 4 ? window : parent);
        button->Paint(frames[f].dc);
        // 27-row frames on a 30-row button: stretched to the last row.
        EXPECT_EQ(frames[f].Count(kBack, 0, 0, 85, 30), 0) << "frame " << f;
    }
    // Each state shows a frame of its own.
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            int differ = 0;
            for (int y = 0; y < 27; ++y)
                for (int x = 0; x < 85; ++x) differ += ColorDistance(frames[a].Pixel(x, y), frames[b].Pixel(x, y)) > 24;
            EXPECT_GT(differ, 40) << "frames " << a << " and " << b;
        }
    DestroyWindow(window);
    FreeLibrary(g_moduleInstance);
    g_moduleInstance = nullptr;
}

TEST_F(SkinButtonPaint, AnIdThatIsNoBuiltInSpriteTakesNothingOver) {
    g_moduleInstance = LoadLibraryA(POMEREL_DLL_PATH);
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 10, 50, 85, 30);
    WNDPROC before = (WNDPROC)GetWindowLongA(window, GWL_WNDPROC);
    SkinButton button;
    EXPECT_EQ(button.SetSkinFromBuiltInArt(window, 103), 0);
    EXPECT_EQ(button.SetSkinFromBuiltInArt(nullptr, ButtonSprite), 0);
    EXPECT_FALSE(IsRegistered(window));
    EXPECT_EQ((WNDPROC)GetWindowLongA(window, GWL_WNDPROC), before);
    FreeLibrary(g_moduleInstance);
    g_moduleInstance = nullptr;
}

}  // namespace
