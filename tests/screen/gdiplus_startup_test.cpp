// The plug-in starts GDI+ itself, whichever export comes first (a dialog in
// .onInit comes before DllInitalize), once, and stops it once, after its skins.
// The DLL's imports of GDI+ are replaced: before start-up and after shut-down
// every drawing entry point fails, as on Windows, and is counted.
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>
#include <set>
#include "support/DialogWatcher.h"
#include "support/ImportHook.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

using Gdiplus::GpStatus;

struct Gdiplus_ {
    static int startups, shutdowns, draws, drawsWithoutStart;
    static std::set<ULONG_PTR> live;
    static bool skinnedAtShutdown;
    static HWND watched;
    static LONG watchedStock;
    static void* real[8];
    static bool Running() { return !live.empty(); }
    static bool Draw() {
        ++draws;
        if (!Running()) ++drawsWithoutStart;
        return Running();
    }
};
int Gdiplus_::startups = 0, Gdiplus_::shutdowns = 0, Gdiplus_::draws = 0, Gdiplus_::drawsWithoutStart = 0;
std::set<ULONG_PTR> Gdiplus_::live;
bool Gdiplus_::skinnedAtShutdown = false;
HWND Gdiplus_::watched = nullptr;
LONG Gdiplus_::watchedStock = 0;
void* Gdiplus_::real[8];

const GpStatus NotStarted = Gdiplus::GdiplusNotInitialized;

GpStatus WINAPI Startup(ULONG_PTR* token, const Gdiplus::GdiplusStartupInput* input, void* output) {
    GpStatus status = ((GpStatus(WINAPI*)(ULONG_PTR*, const void*, void*))Gdiplus_::real[0])(token, input, output);
    if (status == Gdiplus::Ok) {
        ++Gdiplus_::startups;
        Gdiplus_::live.insert(*token);
    }
    return status;
}
void WINAPI Shutdown(ULONG_PTR token) {
    ++Gdiplus_::shutdowns;
    EXPECT_EQ(Gdiplus_::live.erase(token), 1u) << "a token that no start-up gave";
    if (Gdiplus_::watched) Gdiplus_::skinnedAtShutdown = GetWindowLongA(Gdiplus_::watched, GWL_WNDPROC) != Gdiplus_::watchedStock;
    ((void(WINAPI*)(ULONG_PTR))Gdiplus_::real[1])(token);
}
GpStatus WINAPI CreateFromHDC(HDC dc, void** graphics) {
    if (!Gdiplus_::Draw()) return NotStarted;
    return ((GpStatus(WINAPI*)(HDC, void**))Gdiplus_::real[2])(dc, graphics);
}
GpStatus WINAPI LoadFromStream(IStream* stream, void** image) {
    if (!Gdiplus_::Draw()) return NotStarted;
    return ((GpStatus(WINAPI*)(IStream*, void**))Gdiplus_::real[3])(stream, image);
}
GpStatus WINAPI LoadFromFile(const WCHAR* path, void** image) {
    if (!Gdiplus_::Draw()) return NotStarted;
    return ((GpStatus(WINAPI*)(const WCHAR*, void**))Gdiplus_::real[4])(path, image);
}

struct GdiplusStart : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override {
        ASSERT_NE(host.module, nullptr);
        const char* names[] = {"GdiplusStartup", "GdiplusShutdown", "GdipCreateFromHDC", "GdipLoadImageFromStream",
                               "GdipLoadImageFromFile"};
        void* hooks[] = {(void*)Startup, (void*)Shutdown, (void*)CreateFromHDC, (void*)LoadFromStream,
                         (void*)LoadFromFile};
        for (int i = 0; i < 5; ++i) {
            Gdiplus_::real[i] = HookImport(host.module, "gdiplus.dll", names[i], hooks[i]);
            ASSERT_NE(Gdiplus_::real[i], nullptr) << names[i];
        }
    }
    void ShowWarning() {
        // Painted for a moment, then cancelled.
        DialogWatcher watcher([](HWND d) { PostMessageA(d, WM_COMMAND, IDCANCEL, 0); }, 8000, 400);
        host.Args({"Z:\\none.png", "Version", "An older version is installed"});
        host.Call("ShowWarningDlg");
        watcher.Join();
        EXPECT_NE(watcher.dialog, nullptr);
        EXPECT_FALSE(watcher.rescued);
        EXPECT_EQ(host.Pop(), "CANCEL");
    }
};

TEST_F(GdiplusStart, ADialogBeforeDllInitalizeStartsItAndEachCallPairCountsOnce) {
    ShowWarning();
    EXPECT_EQ(Gdiplus_::startups, 1);
    EXPECT_GT(Gdiplus_::draws, 0);  // its buttons and label painted
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    host.Call("DllInitalize");
    host.Call("DllInitalize");
    EXPECT_EQ(Gdiplus_::startups, 1);
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 1);
    EXPECT_TRUE(Gdiplus_::live.empty());
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 1);
    // After a shut-down the next export that needs GDI+ starts it again.
    ShowWarning();
    EXPECT_EQ(Gdiplus_::startups, 2);
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 2);
    EXPECT_TRUE(Gdiplus_::live.empty());
}

TEST_F(GdiplusStart, DllUnInitalizeFirstStartsNothing) {
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::startups, 0);
    EXPECT_EQ(Gdiplus_::shutdowns, 0);
}

TEST_F(GdiplusStart, ItStopsOnlyAfterTheSkinsAreReleased) {
    HWND installer = MakeTopWindow(WS_POPUP | WS_VISIBLE, -400, -300, 200, 100, "installer");
    HWND button = MakeChild(installer, "BUTTON", "Next", BS_PUSHBUTTON | WS_VISIBLE, 10, 10, 80, 25, 1);
    Gdiplus_::watched = button;
    Gdiplus_::watchedStock = GetWindowLongA(button, GWL_WNDPROC);
    host.Args({HandleText(button), "Z:\\none.png"});
    host.Call("SetBtnSkin");  // the first export: it starts GDI+
    EXPECT_EQ(Gdiplus_::startups, 1);
    RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_GT(Gdiplus_::draws, 0);
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 1);
    EXPECT_FALSE(Gdiplus_::skinnedAtShutdown);
    // A stock button again: its paints need no GDI+.
    int draws = Gdiplus_::draws;
    RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(Gdiplus_::draws, draws);
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    DestroyWindow(installer);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
