// InitBkSkin and SetBtnSkin: what they take, answer and leave registered.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "controls/SkinBackground.h"
#include "controls/SkinButton.h"
#include "core/ControlRegistry.h"
#include "plugin/Globals.h"
#include "support/TestWindows.h"

// The tests call the two exports the way an installer would: with a linked stack of strings, a
// window handle in decimal text on top and an image path below it. Args builds that stack; Call
// runs the export, copies what is left and then empties the stack, so one call's leftovers never
// reach the next. InitBkSkin answers with a word on the stack, while SetBtnSkin pushes nothing and
// is judged by what it took and registered. TearDown destroys the installer window first, because
// the skins of its children must leave the registry by themselves.
POMEREL_EXPORT InitBkSkin(POMEREL_EXPORT_PARAMS);
POMEREL_EXPORT SetBtnSkin(POMEREL_EXPORT_PARAMS);

namespace {

struct SkinExports : ::testing::Test {
    StackEntry* top = nullptr;
    char variables[1024] = {0};
    HWND installer = nullptr;
    void SetUp() override { installer = MakeTopWindow(WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, "installer"); }
    void TearDown() override {
        DestroyWindow(installer);  // its skinned children go with it
        while (top) Pop();
        // Checked before ClearRegistry, which would hide a skin that outlived its window. The
        // clearing then keeps one failed test from spoiling the next.
        EXPECT_TRUE(ControlRegistry.empty());
        ClearRegistry();
    }
    void Args(const std::vector<std::string>& topFirst) {
        // Pushes from last to first, so topFirst[0] ends on top: {"h", "p"} pushes p, then h. The
        // test comes before the decrement, so an empty list ends the loop without wrapping the
        // unsigned index.
        for (size_t i = topFirst.size(); i-- > 0;) {
            // The text gets the same 1024 characters that Call names as the string size; the 8
            // bytes leave room for the link.
            StackEntry* e = (StackEntry*)GlobalAlloc(GPTR, 1024 + 8);
            lstrcpynA(e->text, topFirst[i].c_str(), 1024);
            e->next = top;
            top = e;
        }
    }
    std::string Pop() {
        StackEntry* e = top;
        top = e->next;
        // The text lives inside the entry, so it must be copied before the entry is freed.
        std::string text = e->text;
        GlobalFree(e);
        return text;
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (StackEntry* e = top; e; e = e->next) out.push_back(e->text);
        return out;
    }
    std::vector<std::string> Call(void(__cdecl* fn)(POMEREL_EXPORT_PARAMS), const std::vector<std::string>& args) {
        Args(args);
        fn(installer, 1024, variables, &top, nullptr);
        // The copy has to be taken before the stack is drained. Draining also frees entries the
        // export pushed, so those must come from GlobalAlloc too.
        std::vector<std::string> left = Stack();
        while (top) Pop();
        return left;
    }
    HWND Child(const char* cls, DWORD style = 0) { return MakeChild(installer, cls, "", style, 10, 10, 80, 30); }
    // The handle goes through int, so a high one becomes negative decimal text.
    static std::string Handle(HWND h) { return std::to_string((int)(INT_PTR)h); }
    typedef std::vector<std::string> Strings;
};

TEST_F(SkinExports, InitBkSkinSkinsALiveWindowAndRecordsTheInstallerWindow) {
    HWND page = Child("STATIC");
    g_hwndParent = nullptr;
    EXPECT_EQ(Call(InitBkSkin, {Handle(page), "C:\\back.jpg"}), Strings{"sucess"});
    EXPECT_EQ(g_hwndParent, installer);
    SkinWindow* skin = FindSkinWindow(page);
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->IsKind("Background"));
    EXPECT_STREQ(static_cast<SkinBackground*>(skin)->imagePath.c_str(), "C:\\back.jpg");
    EXPECT_EQ((WNDPROC)GetWindowLongA(page, GWL_WNDPROC), UIWndProc);
    EXPECT_EQ(SendMessageA(page, WM_ERASEBKGND, 0, 0), 1);
}

TEST_F(SkinExports, InitBkSkinAgainChangesThePathInPlace) {
    HWND page = Child("STATIC");
    Call(InitBkSkin, {Handle(page), "first.jpg"});
    SkinWindow* skin = FindSkinWindow(page);
    EXPECT_EQ(Call(InitBkSkin, {Handle(page), "second.jpg"}), Strings{"sucess"});
    EXPECT_EQ(ControlRegistry.size(), 1u);
    EXPECT_EQ(FindSkinWindow(page), skin);
    EXPECT_STREQ(static_cast<SkinBackground*>(skin)->imagePath.c_str(), "second.jpg");
    EXPECT_NE(skin->prevWndProc, UIWndProc);
    // Messages still reach the system's procedure (a loop through UIWndProc would never return).
    SetWindowTextA(page, "still the static");
    char text[32] = {0};
    GetWindowTextA(page, text, sizeof(text));
    EXPECT_STREQ(text, "still the static");
}

TEST_F(SkinExports, InitBkSkinLeavesAnotherKindOfControlAlone) {
    HWND button = Child("BUTTON");
    Call(SetBtnSkin, {Handle(button), "sprite.bmp"});
    SkinWindow* held = FindSkinWindow(button);
    ASSERT_NE(held, nullptr);
    // Only the answer is left, so a refused control still costs both arguments.
    EXPECT_EQ(Call(InitBkSkin, {Handle(button), "back.jpg"}), Strings{"error"});
    EXPECT_EQ(FindSkinWindow(button), held);
    EXPECT_STREQ(static_cast<SkinButton*>(held)->imagePath.c_str(), "sprite.bmp");
}

TEST_F(SkinExports, InitBkSkinFailuresAnswerErrorAndCreateNothing) {
    HWND dead = Child("STATIC");
    DestroyWindow(dead);
    // Both lists are top first. A handle that reads as zero stops the export before it takes the
    // path; any other handle costs the path as well, if there is one.
    struct Case {
        Strings args, left;
    } cases[] = {
        {{"0", "back.jpg", "below"}, {"error", "back.jpg", "below"}},  // the path stays
        {{"", "back.jpg"}, {"error", "back.jpg"}},
        {{Handle(installer), "", "below"}, {"error", "below"}},        // the handle is taken
        {{Handle(installer)}, {"error"}},
        {{Handle(dead), "back.jpg", "below"}, {"error", "below"}},     // both are taken
        {{"12345678", "back.jpg"}, {"error"}},
        {{}, {"error"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Call(InitBkSkin, c.args), c.left) << (c.args.empty() ? "empty stack" : c.args[0]);
        EXPECT_TRUE(ControlRegistry.empty());
    }
}

// As much of the path as every other export takes: a standard host's whole string.
TEST_F(SkinExports, InitBkSkinKeepsThePathAsEveryExportDoes) {
    HWND a = Child("STATIC"), b = Child("STATIC");
    std::string over(300, 'p'), longer = std::string(PathRoom - 1, 'q') + std::string(41, 'r');
    Call(InitBkSkin, {Handle(a), over});
    Call(InitBkSkin, {Handle(b), longer});
    EXPECT_EQ(static_cast<SkinBackground*>(FindSkinWindow(a))->imagePath.c_str(), over);
    EXPECT_EQ(static_cast<SkinBackground*>(FindSkinWindow(b))->imagePath.c_str(), std::string(PathRoom - 1, 'q'));
}

TEST_F(SkinExports, SetBtnSkinTwiceKeepsOneObjectWithTheNewPath) {
    HWND button = Child("BUTTON");
    EXPECT_EQ(Call(SetBtnSkin, {Handle(button), "one.bmp", "below"}), Strings{"below"});
    SkinButton* skinned = static_cast<SkinButton*>(FindSkinWindow(button));
    ASSERT_NE(skinned, nullptr);
    skinned->state |= 0x10;
    EXPECT_EQ(Call(SetBtnSkin, {Handle(button), "two.bmp"}), Strings{});
    EXPECT_EQ(ControlRegistry.size(), 1u);
    EXPECT_EQ(FindSkinWindow(button), skinned);
    EXPECT_STREQ(skinned->imagePath.c_str(), "two.bmp");
    EXPECT_EQ(skinned->useBuiltInArt, 0);
    EXPECT_EQ(skinned->state & 0x10, 0x10u);
    EXPECT_NE(skinned->prevWndProc, UIWndProc);
    // A window disabled by then gets the disabled state word.
    EnableWindow(button, FALSE);
    Call(SetBtnSkin, {Handle(button), "three.bmp"});
    EXPECT_EQ(skinned->state, 0x08u);
}

TEST_F(SkinExports, SetBtnSkinTakesBothValuesAndLeavesOtherKindsAlone) {
    HWND dead = Child("BUTTON");
    DestroyWindow(dead);
    EXPECT_EQ(Call(SetBtnSkin, {Handle(dead), "one.bmp", "below"}), Strings{"below"});
    EXPECT_EQ(Call(SetBtnSkin, {"0", "one.bmp"}), Strings{});
    EXPECT_TRUE(ControlRegistry.empty());
    HWND page = Child("STATIC");
    Call(InitBkSkin, {Handle(page), "back.jpg"});
    SkinWindow* skin = FindSkinWindow(page);
    EXPECT_EQ(Call(SetBtnSkin, {Handle(page), "sprite.bmp"}), Strings{});
    EXPECT_EQ(FindSkinWindow(page), skin);
    EXPECT_TRUE(skin->IsKind("Background"));
    EXPECT_STREQ(static_cast<SkinBackground*>(skin)->imagePath.c_str(), "back.jpg");
}

}  // namespace
