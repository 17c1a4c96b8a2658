// What choosing art by scale adds to a paint: 50 buttons on one window,
// repainted, beside the same buttons skinned from a named file alone (one
// look-up of the file per paint, as before). With @1.5x and @2x files beside
// it the choice takes one to three look-ups; with the named file missing and
// only an @2x file, three at any scale. The kept frames are blitted in all.
// Run at the prefix's DPI, which the names show.
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <string>
#include "bench/Compare.h"
#include "controls/SkinButton.h"
#include "core/ScaledArt.h"
#include "core/WindowDpi.h"
#include "bench/WindowSteps.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

HWND Buttons(const std::string& sprite, int y, int w, int h) {
    // Ten a row, all on the screen at 200 % too.
    HWND window = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, y, 1920, 5 * (h + 1) + 8);
    for (int i = 0; i < 50; ++i) {
        HWND child = MakeChild(window, "BUTTON", "Next >", BS_PUSHBUTTON, 4 + (i % 10) * (w + 1),
                               4 + (i / 10) * (h + 1), w, h, 100 + i);
        SkinButton* button = new SkinButton();
        if (!button->SetSkinFromFile(child, sprite.c_str())) delete button;
    }
    Settle();
    return window;
}

// The first button showed its sprite: the pixel at its middle is no longer
// the colour the window was filled with.
void CheckPainted(const char* name, HWND window, int x, int y) {
    FillClient(window, RGB(1, 254, 3));
    Repaint(window);
    HDC dc = GetDC(window);
    COLORREF seen = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    printf("CHECK\t%s\t%s\n", name, seen != RGB(1, 254, 3) && seen != CLR_INVALID ? "painted" : "NOT PAINTED");
}

}  // namespace

int main() {
    GdiplusSession gdiplus;
    ThemedControls themed;
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    SetCursorPos(0, 1079);
    TempDir dir;
    WriteSpritePng(dir.File("plain.png"), 75, 23);
    WriteSpritePng(dir.File("scaled.png"), 75, 23);
    WriteSpritePng(dir.File("scaled@1.5x.png"), 113, 35);
    WriteSpritePng(dir.File("scaled@2x.png"), 150, 46);
    WriteSpritePng(dir.File("only@2x.png"), 150, 46);
    int dpi = WindowDpi(nullptr), w = 75 * dpi / 96, h = 23 * dpi / 96;
    HWND plain = Buttons(dir.File("plain.png"), 0, w, h);
    HWND scaled = Buttons(dir.File("scaled.png"), 5 * h + 20, w, h);
    HWND only = Buttons(dir.File("only.png"), 10 * h + 40, w, h);
    char name[2][160];
    wsprintfA(name[0], "50 buttons at %d dpi, @1.5x and @2x beside, repaint (vs the named file alone)", dpi);
    wsprintfA(name[1], "50 buttons at %d dpi, only an @2x file, repaint (vs the named file alone)", dpi);
    CheckPainted(name[0], scaled, 4 + w / 2, 4 + h / 2);
    CheckPainted(name[1], only, 4 + w / 2, 4 + h / 2);
    CheckPainted(name[0], plain, 4 + w / 2, 4 + h / 2);
    Compare(name[0], 10, [&] { Repaint(scaled); }, [&] { Repaint(plain); });
    Compare(name[1], 10, [&] { Repaint(only); }, [&] { Repaint(plain); });
    // The look-ups alone, per paint of one picture.
    WCHAR plainPath[1024], onlyPath[1024];
    MultiByteToWideChar(CP_ACP, 0, dir.File("plain.png").c_str(), -1, plainPath, 1024);
    MultiByteToWideChar(CP_ACP, 0, dir.File("only.png").c_str(), -1, onlyPath, 1024);
    ArtChoice art;
    FileStamp stamp;
    ArtMemo memo;
    wsprintfA(name[0], "choosing the art at %d dpi, only an @2x file, first time (vs one look-up of the named file)",
              dpi);
    Compare(name[0], 2000, [&] { ChooseArt(onlyPath, dpi, &art); }, [&] { StampFile(plainPath, &stamp); });
    wsprintfA(name[0], "choosing the art at %d dpi, only an @2x file, remembered (vs one look-up of the named file)",
              dpi);
    Compare(name[0], 2000, [&] { ChooseArtAgain(onlyPath, dpi, &memo, &art); },
            [&] { StampFile(plainPath, &stamp); });
    fflush(stdout);
    DestroyWindow(plain);
    DestroyWindow(scaled);
    DestroyWindow(only);
    return 0;
}
