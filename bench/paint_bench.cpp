// A skinned control's paint against the same GDI+ work done bare.
//   button: file-mode SkinButton::Paint vs load + draw frame + draw caption,
//   with a frame of the button's size and with one stretched to it
//   background: SkinBackground::DrawBackground of a 1920 x 1080 JPEG vs load + draw
#include <windows.h>
#include <gdiplus.h>
#include <stdio.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "controls/SkinBackground.h"
#include "controls/SkinButton.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TestWindows.h"

using namespace Gdiplus::DllExports;

// Times a skinned paint beside the bare GDI+ calls for the same picture and prints one BENCH line
// for each pair. main writes a sprite and a JPEG to the temp folder, gives their paths to the skin
// objects and calls the paint methods directly with a memory DC, so that neither a message loop
// nor the screen is in the timing. Compare runs the two sides in turn and reads the clock in
// milliseconds. The image files have to exist before the first paint and stay until the last one.
static double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    // The factor 1000.0 turns the product into a double before the division, so fractions survive:
    // 25,000 ticks at 10 MHz give 2.5 ms.
    return t.QuadPart * 1000.0 / f.QuadPart;
}

// Median per-call time in ms of each, measured in alternating rounds.
static void Compare(const char* name, const std::function<void()>& measured, const std::function<void()>& baseline,
                    int rounds, int perRound) {
    std::vector<double> m, b;
    // One untimed call of each side keeps first-use costs, such as reading the file from disk, out
    // of the first round.
    measured();
    baseline();
    for (int r = 0; r < rounds; ++r) {
        // The clock is read around the whole batch, so its own cost is shared by perRound calls.
        double t = Now();
        for (int i = 0; i < perRound; ++i) measured();
        m.push_back((Now() - t) / perRound);
        t = Now();
        for (int i = 0; i < perRound; ++i) baseline();
        b.push_back((Now() - t) / perRound);
    }
    std::sort(m.begin(), m.end());
    std::sort(b.begin(), b.end());
    // The median is little moved by a few disturbed rounds. With 15 rounds the index is 15 / 2 =
    // 7, the eighth of the sorted times. There must be at least one round.
    printf("BENCH\t%s\t%.4f\t%.4f\tms\n", name, m[m.size() / 2], b[b.size() / 2]);
    fflush(stdout);
}

// Widens byte by byte without a code page, which is exact for ASCII paths.
static std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

int main() {
    GdiplusSession gdiplus;
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    std::string sprite = std::string(temp) + "pomerel-bench-sprite.bmp";
    std::string back = std::string(temp) + "pomerel-bench-back.jpg";
    const COLORREF colors[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(9, 9, 9), RGB(0, 99, 99)};
    std::string bytes = SpriteBmp(85, 27, colors);
    // Binary mode, because text mode would write each 0x0A byte of the bitmap as two bytes.
    FILE* f = fopen(sprite.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    if (!WriteDetailedJpeg(back, 1920, 1080)) {
        fprintf(stderr, "cannot write the JPEG\n");
        return 1;
    }

    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    std::wstring spriteW = Wide(sprite);
    LOGFONTA logfont;
    GetObjectA(TestFont(), sizeof(logfont), &logfont);
    // The bare floor of one paint: load, the frame (exact or stretched), the caption.
    auto bare = [&](HDC dc, int w, int h, bool stretch) {
        Gdiplus::GpGraphics* g = nullptr;
        GdipCreateFromHDC(dc, &g);
        Gdiplus::GpImage* image = nullptr;
        GdipLoadImageFromFile(spriteW.c_str(), &image);
        if (stretch) {
            GdipSetInterpolationMode(g, Gdiplus::InterpolationModeNearestNeighbor);
            // Nearest neighbour samples at pixel centres with this offset; without it the
            // stretched frame would be shifted by half a source pixel.
            GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHalf);
            GdipDrawImageRectRect(g, image, 0, 0, (float)w, (float)h, 0, 0, 85, 27, Gdiplus::UnitPixel, nullptr,
                                  nullptr, nullptr);
        } else {
            GdipDrawImagePointRectI(g, image, 0, 0, 0, 0, 85, 27, Gdiplus::UnitPixel);
        }
        // GDI+ keeps the file open until the image is disposed, and main could not delete it at
        // the end otherwise.
        GdipDisposeImage(image);
        Gdiplus::GpFont* font = nullptr;
        GdipCreateFontFromLogfontA(dc, &logfont, &font);
        Gdiplus::GpStringFormat* format = nullptr;
        GdipCreateStringFormat(0, 0, &format);
        GdipSetStringFormatAlign(format, Gdiplus::StringAlignmentCenter);
        GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentCenter);
        Gdiplus::GpSolidFill* brush = nullptr;
        GdipCreateSolidFill(0xFFFFFFFF, &brush);
        Gdiplus::RectF rect(0, 0, (float)w, (float)h);
        GdipDrawString(g, L"Next >", 6, font, &rect, format, brush);
        GdipDeleteBrush(brush);
        GdipDeleteStringFormat(format);
        GdipDeleteFont(font);
        GdipDeleteGraphics(g);
    };
    HWND exact = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, 0, 40, 85, 27);
    SkinButton* exactButton = new SkinButton();
    exactButton->SetSkinFromFile(exact, sprite.c_str());
    Dib exactDib(85, 27);
    Compare("button paint, exact-size frame (vs bare load+frame+caption)", [&] { exactButton->Paint(exactDib.dc); },
            [&] { bare(exactDib.dc, 85, 27, false); }, 15, 100);
    // Larger than the 85 x 27 frame, so the paint has to stretch it: 120 / 85 is about 1.41
    // across, 29 / 27 about 1.07 down.
    HWND large = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, 0, 80, 120, 29);
    SkinButton* largeButton = new SkinButton();
    largeButton->SetSkinFromFile(large, sprite.c_str());
    Dib largeDib(120, 29);
    Compare("button paint, frame stretched to 120x29 (vs bare stretch)", [&] { largeButton->Paint(largeDib.dc); },
            [&] { bare(largeDib.dc, 120, 29, true); }, 15, 100);

    HWND screenWindow = MakeTopWindow(WS_POPUP, 0, 0, 1920, 1080);
    SkinBackground skin;
    if (!skin.imagePath.Set(back.c_str())) return 1;
    Dib screen(1920, 1080);
    std::wstring backW = Wide(back);
    // Three calls a round instead of 100, as one bare call decodes 1920 x 1080 = 2,073,600 pixels.
    Compare("background paint, 1920x1080 JPEG (vs bare decode+draw)", [&] { skin.DrawBackground(screenWindow, screen.dc); },
            [&] {
                Gdiplus::GpGraphics* g = nullptr;
                GdipCreateFromHDC(screen.dc, &g);
                Gdiplus::GpImage* image = nullptr;
                GdipLoadImageFromFile(backW.c_str(), &image);
                // GDI+ can put off decoding until the image is drawn, so only load and draw
                // together show the whole cost.
                GdipDrawImageRectI(g, image, 0, 0, 1920, 1080);
                GdipDisposeImage(image);
                GdipDeleteGraphics(g);
            },
            15, 3);
    DestroyWindow(screenWindow);
    DestroyWindow(parent);
    DeleteFileA(sprite.c_str());
    DeleteFileA(back.c_str());
    return 0;
}
