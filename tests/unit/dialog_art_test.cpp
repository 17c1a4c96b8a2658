// The message dialogs over an author's dark art with a 1-pixel light frame
// on its edge, painted into DIBs at the DPI of the prefix the test runs in
// (96, or the 120, 144 and 192 prefixes that POMEREL_TEST_DPI names), on
// hidden dialogs made from a copy of template 101 without WS_VISIBLE.
#include <gtest/gtest.h>
#include <windows.h>
#include <stdlib.h>
#include <memory>
#include <string>
#include <vector>
#include "controls/SkinButton.h"
#include "core/ControlRegistry.h"
#include "dialogs/DiskSpaceDialog.h"
#include "dialogs/MessageDialog.h"
#include "dialogs/RunningDialog.h"
#include "dialogs/VersionDialog.h"
#include "dialogs/WarningDialog.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/HiddenDialogTemplate.h"
#include "support/ImageFiles.h"
#include "support/PluginText.h"
#include "support/TempDir.h"

namespace {

const COLORREF kDark = RGB(28, 30, 38);
const COLORREF kFrame = RGB(225, 230, 240);

int ExpectedDpi() {
    const char* dpi = getenv("POMEREL_TEST_DPI");
    return dpi ? atoi(dpi) : 96;
}

// Dark art of `w` x `h` with a light frame `border` pixels wide on its edge.
std::string FramedArt(int w, int h, int border) {
    return BmpBytes(w, h, [=](int x, int y) {
        return x < border || y < border || x >= w - border || y >= h - border ? kFrame : kDark;
    });
}

MessageDialog* NewDialog(int kind) {
    switch (kind) {
    case 0: return new VersionDialog(nullptr);
    case 1: return new RunningDialog(nullptr);
    case 2: return new DiskSpaceDialog(nullptr);
    default: return new WarningDialog(nullptr);
    }
}
const char* const Kinds[4] = {"version", "running", "disk space", "warning"};

struct DialogArt : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    HMODULE dll = nullptr;
    std::vector<BYTE> hidden;
    int dpi = ExpectedDpi();
    void SetUp() override {
        // The template and the sprites live in the built DLL.
        dll = LoadLibraryA(POMEREL_DLL_PATH);
        ASSERT_NE(dll, nullptr);
        g_moduleInstance = dll;
        ASSERT_TRUE(HiddenDialogTemplate(dll, &hidden));
        // As the package's art: the named file and its @ files, each framed.
        dir.Write("dialog.bmp", FramedArt(335, 191, 1));
        dir.Write("dialog@1.5x.bmp", FramedArt(503, 287, 2));
        dir.Write("dialog@2x.bmp", FramedArt(670, 382, 2));
    }
    void TearDown() override {
        g_moduleInstance = nullptr;
        FreeLibrary(dll);
    }
    HWND Create(MessageDialog& dialog, const char* art) {
        EXPECT_TRUE(dialog.backgroundFile.Set(Text(dir.File(art)).c_str()));
        return CreateDialogIndirectParamA(dll, (LPCDLGTEMPLATEA)hidden.data(), nullptr, MessageDialogProc,
                                          (LPARAM)&dialog);
    }
};

// The region holds the art's outermost pixels, and the art's edge is drawn
// there alike from either side: the same pixels across the last three of
// the left and the right side, and of the top and the bottom, the frame
// showing in the outermost.
TEST_F(DialogArt, TheArtsEdgeShowsAlikeOnAllFourSides) {
    for (const char* art : {"dialog.bmp", "plain.bmp"}) {
        // Without @ files the named file is stretched at every DPI.
        if (art[0] == 'p') dir.Write(art, FramedArt(335, 191, 1));
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(std::string(Kinds[kind]) + " dialog on " + art);
            std::unique_ptr<MessageDialog> dialog(NewDialog(kind));
            HWND window = Create(*dialog, art);
            ASSERT_NE(window, nullptr);
            RECT r;
            GetWindowRect(window, &r);
            int w = r.right - r.left, h = r.bottom - r.top;
            HRGN region = CreateRectRgn(0, 0, 0, 0);
            ASSERT_NE(GetWindowRgn(window, region), ERROR);
            const POINT edges[4] = {{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}};
            const char* const sides[4] = {"left", "right", "top", "bottom"};
            for (int side = 0; side < 4; ++side)
                EXPECT_TRUE(PtInRegion(region, edges[side].x, edges[side].y)) << sides[side] << " edge cut";
            DeleteObject(region);
            Dib dib(w, h, RGB(255, 0, 255));
            SendMessageA(window, WM_PRINTCLIENT, (WPARAM)dib.dc, PRF_CLIENT);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(dib.Pixel(i, h / 2), dib.Pixel(w - 1 - i, h / 2)) << i << " in from the left and the right";
                EXPECT_EQ(dib.Pixel(w / 2, i), dib.Pixel(w / 2, h - 1 - i)) << i << " in from the top and the bottom";
            }
            for (int side = 0; side < 4; ++side) {
                COLORREF c = dib.Pixel(edges[side].x, edges[side].y);
                EXPECT_LT(ColorDistance(c, kFrame), ColorDistance(c, kDark)) << "no frame on the " << sides[side];
            }
            DestroyWindow(window);
        }
    }
}

// Beyond the built-in buttons' rounded corners lies the dialog's art: each
// corner pixel of both buttons is the art's own there, dark, not a light fill.
TEST_F(DialogArt, TheButtonsCornersShowTheArtBeneath) {
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(Kinds[kind]);
        std::unique_ptr<MessageDialog> dialog(NewDialog(kind));
        HWND window = Create(*dialog, "dialog.bmp");
        ASSERT_NE(window, nullptr);
        for (int id : {IdLeftButton, IdRightButton}) {
            HWND control = GetDlgItem(window, id);
            SkinWindow* skin = FindSkinWindow(control);
            ASSERT_TRUE(skin && skin->IsKind("Button")) << id;
            RECT client;
            GetClientRect(control, &client);
            int w = client.right, h = client.bottom;
            Dib dib(w, h, RGB(255, 0, 255));
            static_cast<SkinButton*>(skin)->Paint(dib.dc);
            const POINT corners[4] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
            for (POINT p : corners)
                EXPECT_EQ(dib.Pixel(p.x, p.y), kDark) << "button " << id << " at " << p.x << ", " << p.y;
            // And the button itself is there, blue.
            COLORREF middle = dib.Pixel(w / 2, 2);
            EXPECT_GT(GetBValue(middle), GetRValue(middle) + 40) << "button " << id;
        }
        DestroyWindow(window);
    }
}

}  // namespace
