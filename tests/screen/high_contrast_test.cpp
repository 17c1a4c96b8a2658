// High contrast turned on and off under running skinned windows: with it on
// every skinned control paints exactly as its stock twin beside it and the
// background as the window unskinned, a link still runs its function; with
// it off again the skins are back. Wine 8 cannot turn high contrast on
// (SPI_SETHIGHCONTRAST fails, SPI_GETHIGHCONTRAST always answers off), so
// the plug-in's own SystemParametersInfoA answers the setting the test
// chooses; the change reaches the windows as the system sends it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <vector>
#include "support/DialogWatcher.h"
#include "support/Dib.h"
#include "support/ImageFiles.h"
#include "support/ImportHook.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/Xdo.h"

namespace {

bool g_highContrast = false;
int g_clicks = 0;
typedef BOOL(WINAPI* SpiFn)(UINT, UINT, PVOID, UINT);
SpiFn g_realSpi = nullptr;

BOOL WINAPI FakeSpi(UINT action, UINT param, PVOID data, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST) return g_realSpi(action, param, data, flags);
    HIGHCONTRASTA* setting = (HIGHCONTRASTA*)data;
    setting->dwFlags = HCF_AVAILABLE | (g_highContrast ? HCF_HIGHCONTRASTON : 0);
    setting->lpszDefaultScheme = nullptr;
    return TRUE;
}

int __stdcall CountClick(int, HWND) { return ++g_clicks, 0; }

const COLORREF kSprite = RGB(200, 30, 160), kBack = RGB(20, 140, 60);

struct HighContrast : ::testing::Test {
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};
    HWND top = nullptr;
    // Skinned controls and their stock twins, side by side.
    HWND button = nullptr, stockButton = nullptr, bar = nullptr, stockBar = nullptr, link = nullptr,
         stockText = nullptr;
    Dib unskinned{40, 40};

    void SetUp() override {
        g_highContrast = false;
        g_clicks = 0;
        extra.ExecuteCodeSegment = CountClick;
        host.Call("DllInitalize", nullptr, &extra);
        g_realSpi = (SpiFn)HookImport(host.module, "user32.dll", "SystemParametersInfoA", (void*)FakeSpi);
        ASSERT_TRUE(g_realSpi) << "the plug-in does not ask SystemParametersInfoA";
        top = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 420, 200, "high contrast");
        button = MakeChild(top, "BUTTON", "Next", BS_PUSHBUTTON, 10, 10, 80, 26, 1);
        stockButton = MakeChild(top, "BUTTON", "Next", BS_PUSHBUTTON, 110, 10, 80, 26, 2);
        bar = MakeChild(top, PROGRESS_CLASSA, "", 0, 10, 60, 180, 20, 3);
        stockBar = MakeChild(top, PROGRESS_CLASSA, "", 0, 210, 60, 180, 20, 4);
        link = MakeChild(top, "STATIC", "Visit the site", SS_NOTIFY, 10, 110, 120, 20, 5);
        stockText = MakeChild(top, "STATIC", "Visit the site", SS_NOTIFY, 210, 110, 120, 20, 6);
        SetFocus(top);
        PumpFor(200);
        Capture(top, 370, 150, unskinned);
        WriteSolidBmp(dir.File("sprite.bmp"), 80, 130, kSprite);
        WriteSolidBmp(dir.File("back.bmp"), 420, 200, kBack);
    }
    void SkinAll() {
        host.Args({HandleText(top), dir.File("back.bmp")});
        host.Call("InitBkSkin", top, &extra);
        EXPECT_EQ(host.Pop(), "sucess");
        host.Args({HandleText(button), dir.File("sprite.bmp"), HandleText(bar), HandleText(link), "9"});
        host.Call("SetBtnSkin", top, &extra);
        host.Call("InitProgress", top, &extra);
        host.Call("Link", top, &extra);
        host.Args({HandleText(button), "12"});
        host.Call("OnBtnClick", top, &extra);
        EXPECT_EQ(host.Depth(), 0u);
        // Sent after the skin took the bar: only the skin's copy has them.
        for (HWND b : {bar, stockBar}) {
            SendMessageA(b, PBM_SETRANGE32, 0, 100);
            SendMessageA(b, PBM_SETPOS, 40, 0);
        }
        Repaint();
    }
    void TearDown() override {
        DestroyWindow(top);
        PumpFor(50);
        host.Call("DllUnInitalize", nullptr, &extra);
        if (g_realSpi) HookImport(host.module, "user32.dll", "SystemParametersInfoA", (void*)g_realSpi);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }

    // The setting changes and every top-level window hears of it. Wine
    // repaints nothing then: what is repainted, the plug-in asked for.
    void Turn(bool on) {
        g_highContrast = on;
        SendMessageA(top, WM_SYSCOLORCHANGE, 0, 0);
        SendMessageA(top, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        Update();
    }
    void Update() {
        UpdateWindow(top);
        PumpFor(150);
    }
    // Everything, as the system repaints every window after the change.
    void Repaint() {
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        Update();
    }
    static void Capture(HWND window, int x, int y, Dib& into) {
        HDC dc = GetDC(window);
        BitBlt(into.dc, 0, 0, into.width, into.height, dc, x, y, SRCCOPY);
        ReleaseDC(window, dc);
    }
    // Pixels of the window's client area that differ from its twin's.
    static int Differing(HWND a, HWND b) {
        RECT r;
        GetClientRect(a, &r);
        Dib da(r.right, r.bottom), db(r.right, r.bottom);
        Capture(a, 0, 0, da);
        Capture(b, 0, 0, db);
        int n = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) n += da.Pixel(x, y) != db.Pixel(x, y);
        return n;
    }
    static int Count(HWND window, COLORREF colour) {
        RECT r;
        GetClientRect(window, &r);
        Dib dib(r.right, r.bottom);
        Capture(window, 0, 0, dib);
        return dib.Count(colour, 0, 0, r.right, r.bottom);
    }
    int BackgroundPixels() {
        Dib now(40, 40);
        Capture(top, 370, 150, now);
        return now.Count(kBack, 0, 0, 40, 40);
    }
    void ExpectSkinned(const char* when) {
        EXPECT_GT(Count(button, kSprite), 80 * 26 / 2) << when;
        EXPECT_GT(Differing(button, stockButton), 200) << when;
        EXPECT_GT(Differing(bar, stockBar), 200) << when;
        EXPECT_EQ(BackgroundPixels(), 40 * 40) << when;
    }
};

TEST_F(HighContrast, SkinsStepAsideWhileItIsOnAndComeBackWhenItIsOff) {
    SkinAll();
    ExpectSkinned("before");
    Turn(true);
    // Stock, pixel for pixel: the button, the bar at the skin's position,
    // the link as a static, the background as the window paints it unskinned.
    EXPECT_EQ(Differing(button, stockButton), 0);
    EXPECT_EQ(Differing(bar, stockBar), 0);
    EXPECT_EQ(Differing(link, stockText), 0);
    EXPECT_EQ(Count(button, kSprite), 0);
    Dib now(40, 40);
    Capture(top, 370, 150, now);
    int sameAsUnskinned = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) sameAsUnskinned += now.Pixel(x, y) == unskinned.Pixel(x, y);
    EXPECT_EQ(sameAsUnskinned, 40 * 40);

    // The bar goes on in the stock look, and the skin keeps count.
    SendMessageA(bar, PBM_SETPOS, 70, 0);
    SendMessageA(stockBar, PBM_SETPOS, 70, 0);
    Update();
    EXPECT_EQ(Differing(bar, stockBar), 0);

    // The link still runs its function, and the stock static its click.
    SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(g_clicks, 1);
    // So does the button.
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(g_clicks, 2);

    Turn(false);
    ExpectSkinned("after");
    // The skin shows where the bar went meanwhile: its fill ends at 70 %.
    RECT r;
    GetClientRect(bar, &r);
    Dib dib(r.right, r.bottom);
    Capture(bar, 0, 0, dib);
    COLORREF at65 = dib.Pixel(r.right * 65 / 100, 4), at75 = dib.Pixel(r.right * 75 / 100, 4);
    EXPECT_GT(GetGValue(at65), GetRValue(at65) + 40) << "no green fill at 65 %";
    EXPECT_LE(GetGValue(at75), GetRValue(at75) + 10) << "green fill at 75 %";
}

TEST_F(HighContrast, ALinkKeepsItsKeysAndItsFocusCueInTheStockLook) {
    SkinAll();
    Turn(true);
    // A press takes the focus as in the skin's look.
    SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(link, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
    EXPECT_EQ(GetFocus(), link);
    EXPECT_EQ(g_clicks, 0);
    // The stock static draws no focus: the dotted rectangle round the text
    // is the link's, in the text's colour (Wine shows focus cues).
    Update();
    int cue = Differing(link, stockText);
    EXPECT_GT(cue, 20) << "the focus does not show";
    int before = Count(stockText, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(Count(link, GetSysColor(COLOR_WINDOWTEXT)) - before, cue);
    SetFocus(top);
    Update();
    EXPECT_EQ(Differing(link, stockText), 0) << "the cue stayed behind";
    SetFocus(link);
    Update();
    MSG enter = {link, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(SendMessageA(link, WM_GETDLGCODE, VK_RETURN, (LPARAM)&enter) & DLGC_WANTMESSAGE);
    SendMessageA(link, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(g_clicks, 1);
    SendMessageA(link, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(link, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(g_clicks, 2);
    // A Space whose press went elsewhere runs nothing.
    SendMessageA(link, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(g_clicks, 2);
}

TEST_F(HighContrast, AChildOnlySkinFollowsAtTheRepaintThatFollowsTheChange) {
    // The top-level window is not the plug-in's: only the repaint tells the
    // button, as the system repaints every window after the change.
    host.Args({HandleText(button), dir.File("sprite.bmp")});
    host.Call("SetBtnSkin", top, &extra);
    Repaint();
    EXPECT_GT(Count(button, kSprite), 80 * 26 / 2);
    g_highContrast = true;
    Repaint();
    EXPECT_EQ(Differing(button, stockButton), 0);
    g_highContrast = false;
    Repaint();
    EXPECT_GT(Count(button, kSprite), 80 * 26 / 2);
}

}  // namespace

namespace {

// What a shown message dialog looks like: how many of its pixels are the
// background image's colour, the system's window colour, its text colour.
struct DialogLookCount {
    int image = 0, window = 0, text = 0, total = 0;
};

DialogLookCount ShowAndCount(PluginHost& host, const std::string& background) {
    DialogLookCount seen;
    DialogWatcher watcher([&](HWND dialog) {
        RECT r;
        GetClientRect(dialog, &r);
        Dib dib(r.right, r.bottom);
        HDC dc = GetDC(dialog);
        BitBlt(dib.dc, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(dialog, dc);
        // Inside the region: away from the rounded corners' cut.
        seen.total = (r.right - 8) * (r.bottom - 8);
        seen.image = dib.Count(kBack, 4, 4, r.right - 4, r.bottom - 4);
        seen.window = dib.Count(GetSysColor(COLOR_WINDOW), 4, 4, r.right - 4, r.bottom - 4);
        seen.text = dib.Count(GetSysColor(COLOR_WINDOWTEXT), 4, 4, r.right - 4, r.bottom - 4);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    host.Args({background, "High contrast", "Quit the setup?"});
    host.Call("ShowWarningDlg");
    watcher.Join();
    EXPECT_EQ(host.Pop(), "CANCEL");
    return seen;
}

TEST_F(HighContrast, DialogsUseTheSystemsColoursWhileItIsOn) {
    DialogLookCount skinned = ShowAndCount(host, dir.File("back.bmp"));
    EXPECT_GT(skinned.image, skinned.total / 2);
    g_highContrast = true;
    DialogLookCount stock = ShowAndCount(host, dir.File("back.bmp"));
    EXPECT_EQ(stock.image, 0);
    // The window colour under everything but the texts, the icon and the
    // (stock) buttons; the title and the message in the text colour.
    EXPECT_GT(stock.window, stock.total / 2);
    EXPECT_GT(stock.text, 40);
}

}  // namespace
