// A control whose window is destroyed inside a call the control makes (a
// forwarded press or release, its own text request while it paints) touches
// nothing of its freed object afterwards. This program's allocator fills
// every freed block with zeros and never reuses it: a freed control reads as
// one of the null window, whose device context is the screen's, and a
// virtual call through its null table crashes at once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <new>
#include "controls/SkinButton.h"
#include "controls/SkinLink.h"
#include "core/ControlRegistry.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {
const size_t kHeader = 16;
void* Allocate(size_t n) {
    char* p = (char*)malloc(n + kHeader);
    if (!p) return nullptr;
    *(size_t*)p = n;
    return p + kHeader;
}
void Poison(void* q) {
    if (q) memset(q, 0, *(size_t*)((char*)q - kHeader));
}
}  // namespace

void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* q) noexcept { Poison(q); }
void operator delete[](void* q) noexcept { Poison(q); }
void operator delete(void* q, size_t) noexcept { Poison(q); }
void operator delete[](void* q, size_t) noexcept { Poison(q); }

namespace {

HWND g_victim = nullptr;

// Destroys the victim when it reports a click, as a page change does.
LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && (HWND)lParam == g_victim && IsWindow(g_victim)) DestroyWindow(g_victim);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakePage() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PageProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PomerelDestroyingPage";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, wc.hInstance,
                           nullptr);
}

int __stdcall NoScript(int, HWND) { return 0; }

struct DestroyedInCall : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    HWND page = nullptr;
    void SetUp() override {
        page = MakePage();
        const COLORREF frames[5] = {RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9)};
        dir.Write("sprite.bmp", SpriteBmp(40, 20, frames));
    }
    void TearDown() override { DestroyWindow(page); }
    SkinButton* Button(const char* caption) {
        HWND window = MakeChild(page, "BUTTON", caption, BS_PUSHBUTTON, 10, 10, 60, 30);
        SkinButton* button = new SkinButton();
        EXPECT_EQ(button->SetSkinFromFile(window, dir.File("sprite.bmp").c_str()), 1);
        return button;
    }
};

TEST_F(DestroyedInCall, ALinkWhosePressSendsAClickThatChangesThePage) {
    // A static with SS_NOTIFY sends STN_CLICKED inside its own press.
    g_victim = MakeChild(page, "STATIC", "Skip", SS_NOTIFY, 10, 10, 100, 20);
    ExtraParameters extra = {};
    extra.ExecuteCodeSegment = NoScript;
    SkinLink* link = new SkinLink();
    ASSERT_TRUE(link->Attach(g_victim, &extra, 1));
    SendMessageA(g_victim, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(IsWindow(g_victim));
    EXPECT_FALSE(IsRegistered(g_victim));
    EXPECT_NE(GetCapture(), g_victim);
}

TEST_F(DestroyedInCall, AButtonWhoseClickChangesThePage) {
    SkinButton* button = Button("Next >");
    g_victim = button->hwnd;
    SendMessageA(g_victim, BM_CLICK, 0, 0);  // BN_CLICKED comes inside the forwarded release
    EXPECT_FALSE(IsWindow(g_victim));
    EXPECT_FALSE(IsRegistered(g_victim));
}

WNDPROC g_below = nullptr;
UINT g_destroyOn = 0;
// Put over the skin: destroys its window when the skin asks for the text or
// the font in the middle of a paint.
LRESULT CALLBACK DestroyingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == g_destroyOn) {
        g_destroyOn = 0;
        DestroyWindow(hwnd);
        return 0;
    }
    return CallWindowProcA(g_below, hwnd, message, wParam, lParam);
}

TEST_F(DestroyedInCall, AButtonDestroyedWhilePaintingItsCaption) {
    for (UINT request : {(UINT)WM_GETTEXT, (UINT)WM_GETFONT}) {
        SkinButton* button = Button("Install");
        HWND window = button->hwnd;
        g_below = (WNDPROC)SetWindowLongA(window, GWL_WNDPROC, (LONG)DestroyingProc);
        g_destroyOn = request;
        SendMessageA(window, WM_SETFOCUS, 0, 0);  // the skin repaints at once
        EXPECT_FALSE(IsWindow(window)) << request;
        EXPECT_FALSE(IsRegistered(window)) << request;
    }
}

TEST_F(DestroyedInCall, ALinkDestroyedWhilePaintingItsText) {
    for (UINT request : {(UINT)WM_GETTEXT, (UINT)WM_GETFONT, (UINT)WM_QUERYUISTATE}) {
        HWND window = MakeChild(page, "STATIC", "Visit", SS_NOTIFY, 10, 50, 100, 20);
        SkinLink* link = new SkinLink();
        ASSERT_TRUE(link->Attach(window, nullptr, 0));
        g_below = (WNDPROC)SetWindowLongA(window, GWL_WNDPROC, (LONG)DestroyingProc);
        g_destroyOn = request;
        SendMessageA(window, WM_ENABLE, FALSE, 0);
        EXPECT_FALSE(IsWindow(window)) << request;
    }
}

}  // namespace
