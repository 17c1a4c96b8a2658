// Controls that were never given a font (WM_GETFONT answers 0) still show
// their text: the button's caption, the link's text and the bar's percentage.
// They paint with what the paint DC holds; on Windows that is the raster
// System font, which GDI+ refuses. Here a class of the control's own with
// CS_OWNDC makes every paint DC hold a raster font.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <gdiplus.h>
#include <list>
#include <string>
#include <vector>
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/RasterFont.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

const COLORREF kSprite = RGB(20, 40, 140);

// The stock class under another name, each window with a DC of its own.
const char* OwnDcClass(const char* stock) {
    static std::list<std::string> names;
    std::string name = std::string("OwnDc") + stock;
    for (const std::string& n : names)
        if (n == name) return n.c_str();
    WNDCLASSA wc;
    if (!GetClassInfoA(nullptr, stock, &wc)) return nullptr;
    wc.style |= CS_OWNDC;
    wc.hInstance = GetModuleHandleA(nullptr);
    names.push_back(name);
    wc.lpszClassName = names.back().c_str();
    return RegisterClassA(&wc) ? names.back().c_str() : nullptr;
}

struct NoFontText : ::testing::Test {
    TempDir dir;
    GdiplusSession gdiplus;  // to ask GDI+ itself about the DC's font
    RasterFont raster;
    PluginHost host;
    void SetUp() override {
        InitCommonControls();
        ASSERT_NE(raster.font, nullptr) << "no raster font";
        MoveMouse(1000, 740);  // away from the controls: no hover colour
        host.Call("DllInitalize");
    }
    void TearDown() override {
        host.Call("DllUnInitalize");
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    // Pixels of the window within 48 of the text colour, once its pending
    // paints are done.
    static int Ink(HWND window, COLORREF text) {
        RECT r;
        GetClientRect(window, &r);
        UpdateWindow(window);
        Dib dib(r.right, r.bottom);
        HDC dc = GetDC(window);
        BitBlt(dib.dc, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        int n = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) n += ColorDistance(dib.Pixel(x, y), text) <= 48;
        return n;
    }
};

TEST_F(NoFontText, TheTextShowsInTheSystemsFontWhenThePaintDcHoldsOneGdiplusRefuses) {
    std::string sprite = dir.File("sprite.bmp"), white = dir.File("white.bmp");
    const COLORREF frames[5] = {kSprite, kSprite, kSprite, kSprite, kSprite};
    dir.Write("sprite.bmp", SpriteBmp(120, 30, frames));
    WriteSolidBmp(white, 160, 24, RGB(255, 255, 255));
    struct Kind {
        const char* name;
        const char* stockClass;
        const char* text;
        DWORD style;
        int width, height;
        const char* exportName;
        std::vector<std::string> more;  // after the handle
        COLORREF textColor;
    } kinds[] = {
        {"button", "BUTTON", "Next", BS_PUSHBUTTON, 120, 30, "SetBtnSkin", {sprite}, RGB(255, 255, 255)},
        {"link", "STATIC", "Visit the site", SS_LEFT, 120, 20, "Link", {"0"}, RGB(0x36, 0x7F, 0xBA)},
        {"progress bar", PROGRESS_CLASSA, "", 0, 160, 24, "SetProgressSkin", {white, white}, RGB(0, 0, 0)},
    };
    for (const Kind& kind : kinds) {
        for (bool rasterDc : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (rasterDc ? ", a raster font in its DC" : ", a stock DC"));
            HWND parent = MakeTopWindow(WS_POPUP | WS_VISIBLE, 20, 20, 200, 60, "installer");
            const char* cls = rasterDc ? OwnDcClass(kind.stockClass) : kind.stockClass;
            ASSERT_NE(cls, nullptr);
            HWND control = CreateWindowExA(0, cls, kind.text, WS_CHILD | WS_VISIBLE | kind.style, 10, 10, kind.width,
                                           kind.height, parent, (HMENU)100, GetModuleHandleA(nullptr), nullptr);
            ASSERT_NE(control, nullptr);
            ASSERT_EQ(SendMessageA(control, WM_GETFONT, 0, 0), 0);
            if (rasterDc) {
                HDC own = GetDC(control);
                SelectObject(own, raster.font);
                ReleaseDC(control, own);
            }
            std::vector<std::string> args = {HandleText(control)};
            args.insert(args.end(), kind.more.begin(), kind.more.end());
            host.Args(args);
            host.Call(kind.exportName);
            EXPECT_EQ(host.Depth(), 0u);
            InvalidateRect(control, nullptr, FALSE);
            int ink = 0;
            WaitUntil([&] { return (ink = Ink(control, kind.textColor)) >= 12; });
            EXPECT_GE(ink, 12) << "no text";
            // The paints had what GDI+ refuses in their DC.
            HDC dc = GetDC(control);
            Gdiplus::GpFont* font = nullptr;
            Gdiplus::GpStatus status = Gdiplus::DllExports::GdipCreateFontFromDC(dc, &font);
            if (font) Gdiplus::DllExports::GdipDeleteFont(font);
            if (rasterDc) {
                EXPECT_TRUE(RasterFont::HoldsRasterFont(dc));
                EXPECT_NE(status, Gdiplus::Ok);
            }
            ReleaseDC(control, dc);
            DestroyWindow(parent);
        }
    }
}

}  // namespace
