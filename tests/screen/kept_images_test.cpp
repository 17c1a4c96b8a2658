// What the skinned windows show while their image files change between two
// paints, and what stays behind once they are gone.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <string>
#include "support/GdiCount.h"
#include "support/HeapUsage.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

const COLORREF kSentinel = RGB(1, 254, 3);

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

COLORREF WindowPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    COLORREF p = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return p;
}

// A page with a background, a button and the image-look bar.
struct Page {
    PluginHost& host;
    HWND window, button, bar;
    Page(PluginHost& host_, int w, int h, const std::string& back, const std::string& sprite,
         const std::string& track, const std::string& fill)
        : host(host_) {
        window = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, w, h);
        button = MakeChild(window, "BUTTON", "", BS_PUSHBUTTON, 20, 20, 80, 30, 1);
        bar = MakeChild(window, PROGRESS_CLASSA, "", 0, 20, 70, 200, 20, 2);
        host.Args({HandleText(window), back});
        host.Call("InitBkSkin", window);
        EXPECT_EQ(host.Pop(), "sucess");
        host.Args({HandleText(button), sprite});
        host.Call("SetBtnSkin");
        host.Args({HandleText(bar), fill, track});
        host.Call("SetProgressSkin");
        SendMessageA(bar, PBM_SETRANGE32, 0, 100);
        SendMessageA(bar, PBM_SETPOS, 50, 0);
        Repaint();
    }
    ~Page() {
        DestroyWindow(window);
        Pump();
    }
    // Every window filled with the sentinel first: what a paint leaves
    // alone shows as the sentinel.
    void Repaint() {
        for (HWND w : {window, button, bar}) FillClient(w, kSentinel);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump();
    }
};

struct KeptImages : ::testing::Test {
    TempDir dir;
    PluginHost host;
    std::string back = dir.File("back.bmp"), sprite = dir.File("sprite.bmp"), track = dir.File("track.bmp"),
                fill = dir.File("fill.bmp");
    void SetUp() override { host.Call("DllInitalize"); }
    void TearDown() override {
        host.Call("DllUnInitalize");
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    void Write(const std::string& path, COLORREF color, int w = 40, int h = 30) {
        if (path == sprite) {
            const COLORREF frames[5] = {color, RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9)};
            WriteFileBytes(path, SpriteBmp(w, h, frames));
        } else {
            WriteSolidBmp(path, w, h, color);
        }
    }
};

TEST_F(KeptImages, AFileReplacedDeletedUnreadableOrLockedShowsAsItIsNowAtTheNextPaint) {
    const COLORREF kBack = RGB(30, 60, 90), kSprite = RGB(200, 0, 0), kTrack = RGB(200, 200, 210),
                   kFill = RGB(40, 150, 40);
    Write(back, kBack);
    Write(sprite, kSprite);
    Write(track, kTrack);
    Write(fill, kFill);
    // The page unskinned shows its stock look where the background is.
    HWND stock = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 120);
    FillClient(stock, kSentinel);
    RedrawWindow(stock, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    COLORREF stockLook = WindowPixel(stock, 250, 100);
    DestroyWindow(stock);
    ASSERT_NE(stockLook, kSentinel);

    Page page(host, 300, 120, back, sprite, track, fill);
    struct Probe {
        const char* name;
        const std::string& file;
        HWND window;
        int x, y;
        COLORREF shown, missing;
    } probes[] = {
        {"background", back, page.window, 250, 100, kBack, stockLook},
        // The parent's background under a control that paints nothing.
        {"button", sprite, page.button, 3, 3, kSprite, kBack},
        {"bar track", track, page.bar, 190, 10, kTrack, kBack},
        {"bar fill", fill, page.bar, 10, 10, kFill, kTrack},
    };
    auto expectShown = [&](const char* step, const Probe& changed, COLORREF now) {
        page.Repaint();
        for (const Probe& p : probes) {
            COLORREF expected = &p == &changed ? now : p.shown;
            EXPECT_EQ(WindowPixel(p.window, p.x, p.y), expected) << p.name << " after " << changed.name << " " << step;
        }
    };
    for (Probe& p : probes) {
        expectShown("unchanged", p, p.shown);
        expectShown("painted again", p, p.shown);
        COLORREF other = RGB(GetRValue(p.shown) ^ 0x55, GetGValue(p.shown) ^ 0x33, GetBValue(p.shown));
        Write(p.file, other, 50, 30);
        expectShown("replaced by another size", p, other);
        COLORREF third = RGB(GetRValue(other), GetGValue(other) ^ 0x0F, 77);
        Write(p.file, third, 50, 30);
        expectShown("rewritten at the same size", p, third);
        {
            // Its stamp unchanged: the kept image still shows, opened or not.
            HANDLE locked = CreateFileA(p.file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(locked, INVALID_HANDLE_VALUE);
            expectShown("locked, unchanged", p, third);
            CloseHandle(locked);
        }
        DeleteFileA(p.file.c_str());
        expectShown("deleted", p, p.missing);
        WriteFileBytes(p.file, "BM not an image at all");
        expectShown("made unreadable", p, p.missing);
        Write(p.file, p.shown);
        {
            // Changed and locked: it cannot be read, so nothing is shown.
            HANDLE locked = CreateFileA(p.file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(locked, INVALID_HANDLE_VALUE);
            expectShown("put back but locked", p, p.missing);
            CloseHandle(locked);
        }
        expectShown("put back", p, p.shown);
    }
}

void WarmDcCache() {
    HDC dcs[48];
    for (HDC& dc : dcs) dc = GetDC(nullptr);
    for (HDC dc : dcs) ReleaseDC(nullptr, dc);
}

double Mb(long long bytes) { return bytes / (1024.0 * 1024.0); }

// The host's side of its unload: it keeps the callback the plug-in registers.
PluginCallback g_callback = nullptr;
int __stdcall Register(HMODULE, PluginCallback callback) {
    int already = g_callback == callback;
    g_callback = callback;
    return already;
}

// A run ends with DllUnInitalize, or with the host's unload messages alone.
struct KeptImagesRunEnd : KeptImages, ::testing::WithParamInterface<bool> {};

TEST_P(KeptImagesRunEnd, DestroyedWindowsTakeTheirPicturesAlongAndTheEndOfTheRunTheDecodes) {
    bool byUnload = GetParam();
    ExecFlags flags = {};
    flags.plugin_api_version = PluginApiVersion1;
    ExtraParameters extra = {};
    extra.execFlags = &flags;
    extra.RegisterPluginCallback = Register;
    g_callback = nullptr;
    host.Call("DllInitalize", nullptr, &extra);
    ASSERT_NE(g_callback, nullptr);
    // A 1000 x 700 background: its picture and its decode are 2.7 MB each.
    ASSERT_TRUE(WriteDetailedJpeg(back, 1000, 700));
    ASSERT_TRUE(WriteSpritePng(sprite, 80, 30));
    Write(track, RGB(200, 200, 210));
    Write(fill, RGB(40, 150, 40));
    auto cycle = [&] { Page page(host, 1000, 700, back, sprite, track, fill); };
    WarmDcCache();
    cycle();
    host.Call("DllUnInitalize");
    host.Call("DllInitalize");
    int gdiStart = GdiObjectCount();
    long long privateStart = (long long)PrivateBytes();

    cycle();
    int gdiOne = GdiObjectCount();
    long long privateOne = (long long)PrivateBytes();
    for (int i = 0; i < 5; ++i) cycle();
    int gdiSix = GdiObjectCount();
    long long privateSix = (long long)PrivateBytes();
    if (byUnload) {
        EXPECT_EQ(g_callback(1), 0u);
        EXPECT_EQ(g_callback(PluginUnload), 0u);
    } else {
        host.Call("DllUnInitalize");
    }
    int gdiEnd = GdiObjectCount();
    long long privateEnd = (long long)PrivateBytes();
    printf("GDI objects %d, %d, %d, %d; private %.1f, %.1f, %.1f, %.1f MB\n", gdiStart, gdiOne, gdiSix, gdiEnd,
           Mb(privateStart), Mb(privateOne), Mb(privateSix), Mb(privateEnd));
    // Every further page leaves nothing: a picture left behind would be 2.7 MB each.
    EXPECT_EQ(gdiSix, gdiOne);
    EXPECT_LT(privateSix - privateOne, 1024 * 1024LL);
    // The decodes the first page left are kept until the end of the run.
    EXPECT_GT(privateOne - privateStart, 2 * 1024 * 1024LL);
    EXPECT_LT(privateOne - privateStart, 8 * 1024 * 1024LL);
    // And the end of the run gives them back.
    EXPECT_EQ(gdiEnd, gdiStart);
    EXPECT_LT(privateEnd - privateStart, 1024 * 1024LL);
    host.Call("DllInitalize");
}

// A background of 10000 x 10000 pixels and a check box strip of 30000 x
// 30000 (a 2 MB and a 0.7 MB PNG, made here): GDI+ would take hundreds of
// megabytes for each and fail inside. They are refused as files that cannot
// be loaded: the page shows its stock look, the check box a stock mark and
// its caption, and the run's end leaves no memory behind.
struct KeptImagesTooLarge : KeptImages, ::testing::WithParamInterface<bool> {};

TEST_P(KeptImagesTooLarge, AnImageTooLargeToDrawShowsTheMissingImageLookAndLeavesNoMemory) {
    bool check = GetParam();
    std::string big = dir.File("big.png");
    WriteFileBytes(big, check ? SolidPngBytes(30000, 30000, true, RGB(200, 0, 0)) : SolidPngBytes(10000, 10000, false));
    // The stock look beside the window that shows it.
    HWND stockPage = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 120);
    HWND stockBox = MakeChild(stockPage, "BUTTON", "Shortcut", BS_AUTOCHECKBOX | WS_VISIBLE, 20, 20, 200, 20, 1);
    WarmDcCache();
    host.Call("DllUnInitalize");
    host.Call("DllInitalize");
    long long privateStart = (long long)PrivateBytes();
    HWND window = MakeTopWindow(WS_POPUP | WS_VISIBLE, 320, 0, 300, 120);
    HWND box = MakeChild(window, "BUTTON", "Shortcut", BS_AUTOCHECKBOX | WS_VISIBLE, 20, 20, 200, 20, 1);
    if (check) {
        host.Args({HandleText(box), big, "202020"});
        host.Call("SetCheckSkin");
    } else {
        host.Args({HandleText(window), big});
        host.Call("InitBkSkin", window);
    }
    EXPECT_EQ(host.Pop(), "sucess");
    for (HWND w : {stockPage, stockBox, window, box}) FillClient(w, kSentinel);
    for (HWND w : {stockPage, window})
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    if (check) {
        // A stock mark at the stock box's place (most of its pixels where the
        // stock box has its mark's; the page beneath differs), none of the
        // strip's red.
        COLORREF ground = WindowPixel(box, 195, 10), stockGround = WindowPixel(stockBox, 195, 10);
        int marks = 0, same = 0, red = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 16; ++x) {
                bool mark = WindowPixel(box, x, y) != ground, stockMark = WindowPixel(stockBox, x, y) != stockGround;
                marks += mark;
                same += mark == stockMark;
                red += WindowPixel(box, x, y) == RGB(200, 0, 0);
            }
        EXPECT_GT(marks, 20) << "no mark drawn";
        EXPECT_GT(same, 16 * 20 * 3 / 4) << "not where the stock mark is";
        EXPECT_EQ(red, 0);
    } else {
        EXPECT_EQ(WindowPixel(window, 250, 100), WindowPixel(stockPage, 250, 100));
    }
    DestroyWindow(window);
    Pump();
    host.Call("DllUnInitalize");
    long long privateEnd = (long long)PrivateBytes();
    printf("private %.1f, then %.1f MB\n", Mb(privateStart), Mb(privateEnd));
    EXPECT_LT(privateEnd - privateStart, 16 * 1024 * 1024LL);
    DestroyWindow(stockPage);
    host.Call("DllInitalize");
}

INSTANTIATE_TEST_SUITE_P(Images, KeptImagesTooLarge, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ACheckBoxStrip" : "ABackground");
                         });

INSTANTIATE_TEST_SUITE_P(Endings, KeptImagesRunEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ByTheHostsUnload" : "ByDllUnInitalize");
                         });

}  // namespace
