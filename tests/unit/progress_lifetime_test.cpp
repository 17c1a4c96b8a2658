// A painted bar lives as long as its window, and the exports attach it so.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include "controls/SkinProgress.h"
#include "core/ControlRegistry.h"
#include "plugin/Globals.h"
#include "plugin/PluginApi.h"
#include "support/TempDir.h"

// The tests call the exports as an installer does, with arguments as text on a linked stack and
// window handles written as decimal numbers. They then find the attached object through the
// registry and check its look, its files and the values it reads at a paint. DestroyWindow must
// end both the object and its registry entry.
POMEREL_EXPORT InitProgress(POMEREL_EXPORT_PARAMS);
POMEREL_EXPORT SetProgressSkin(POMEREL_EXPORT_PARAMS);

namespace {

HWND NewBar() {
    return CreateWindowExA(0, PROGRESS_CLASSA, "", WS_POPUP, 0, 0, 200, 24, nullptr, nullptr, nullptr, nullptr);
}

struct Stack {
    StackEntry* top = nullptr;
    void Push(const std::string& text) {
        // The zeroed block holds 1024 characters, the string size the exports are given, plus room
        // for the link.
        StackEntry* e = (StackEntry*)GlobalAlloc(GPTR, 1024 + 8);
        lstrcpynA(e->text, text.c_str(), 1024);
        e->next = top;
        top = e;
    }
    // Frees just the entries that the exports did not take off.
    ~Stack() {
        while (top) {
            StackEntry* e = top;
            top = e->next;
            GlobalFree(e);
        }
    }
};

// Window handles carry 32 significant bits, so the cut to int loses nothing; a value with the top
// bit set prints as negative.
std::string Handle(HWND h) { return std::to_string((int)(INT_PTR)h); }

// Counts destructor calls, so a test can tell that the object is gone without touching freed
// memory.
struct CountedProgress : SkinProgress {
    static int destroyed;
    CountedProgress() {}
    ~CountedProgress() override { ++destroyed; }
};
int CountedProgress::destroyed = 0;

TEST(ProgressLifetime, ExportsAttachWithTheirLook) {
    TempDir dir;
    HWND plain = NewBar(), images = NewBar();
    // The range and position the installer gave the bar before it was taken.
    SendMessageA(plain, PBM_SETRANGE, 0, MAKELPARAM(0, 30000));
    SendMessageA(plain, PBM_SETPOS, 1200, 0);
    Stack stack;
    stack.Push(Handle(plain));
    InitProgress(nullptr, 1024, nullptr, &stack.top, nullptr);
    // The last entry pushed is popped first: the export reads the handle, then the fill file, then
    // the background file.
    stack.Push("C:\\back.png");
    stack.Push("C:\\fill.png");
    stack.Push(Handle(images));
    SetProgressSkin(nullptr, 1024, nullptr, &stack.top, nullptr);
    EXPECT_EQ(stack.top, nullptr);

    SkinProgress* a = static_cast<SkinProgress*>(FindSkinWindow(plain));
    SkinProgress* b = static_cast<SkinProgress*>(FindSkinWindow(images));
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a->typeName, "Progress");
    EXPECT_EQ(a->look, DefaultLook);
    EXPECT_EQ(b->look, ImageLook);
    EXPECT_STREQ(b->fillFile.c_str(), "C:\\fill.png");
    EXPECT_STREQ(b->backgroundFile.c_str(), "C:\\back.png");
    // Each paint reads them from the stock control.
    SendMessageA(plain, WM_PAINT, 0, 0);
    EXPECT_EQ(a->minimum, 0);
    EXPECT_EQ(a->maximum, 30000);
    EXPECT_EQ(a->position, 1200);
    // The stock control moves from 1200 to 1500; the object's copy is checked after the next
    // paint.
    SendMessageA(plain, PBM_DELTAPOS, 300, 0);
    SendMessageA(plain, WM_PAINT, 0, 0);
    EXPECT_EQ(a->position, 1500);
    EXPECT_TRUE(GetWindowLongA(plain, GWL_STYLE) & WS_CLIPSIBLINGS);
    EXPECT_TRUE(GetWindowLongA(plain, GWL_STYLE) & WS_POPUP);
    DestroyWindow(plain);
    DestroyWindow(images);
    EXPECT_FALSE(IsRegistered(plain));
    EXPECT_FALSE(IsRegistered(images));
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

TEST(ProgressLifetime, DestroyedBarFreesItsObjectAndTheHandleCanBeTakenAgain) {
    TempDir dir;
    HWND window = NewBar();
    CountedProgress* bar = new CountedProgress;
    bar->AttachDefault(window);
    ASSERT_EQ(FindSkinWindow(window), bar);
    DestroyWindow(window);
    // Exactly one: the object was neither kept nor destroyed twice. From here on bar is a dangling
    // pointer.
    EXPECT_EQ(CountedProgress::destroyed, 1);
    EXPECT_FALSE(IsRegistered(window));

    // The entry is gone, so a window that gets the value later is free to be
    // taken over (Wine does not hand out the same value again soon).
    HWND again = NewBar();
    Stack stack;
    stack.Push(Handle(again));
    InitProgress(nullptr, 1024, nullptr, &stack.top, nullptr);
    EXPECT_NE(FindSkinWindow(again), nullptr);
    DestroyWindow(again);
    EXPECT_FALSE(IsRegistered(again));
}

// The bar can live on the stack because neither call, with a null handle or a made-up one, may
// attach it.
TEST(ProgressLifetime, AttachWithoutAWindowTakesNothing) {
    SkinProgress bar;
    bar.AttachDefault(nullptr);
    bar.AttachImages((HWND)(INT_PTR)0x12345678, "a", "b");
    EXPECT_EQ(bar.hwnd, nullptr);
    EXPECT_EQ(ControlRegistry.size(), 0u);
}

}  // namespace
