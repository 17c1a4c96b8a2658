// The dialog frame and the dialogs' set-up, white-box, on hidden dialogs made
// from a copy of template 101 without WS_VISIBLE (nothing reaches the screen).
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>
#include <string.h>
#include <vector>
#include "controls/SkinButton.h"
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "dialogs/DialogRegistry.h"
#include "dialogs/MessageDialog.h"
#include "dialogs/VersionDialog.h"
#include "dialogs/WarningDialog.h"
#include "plugin/Globals.h"
#include "support/HiddenDialogTemplate.h"

namespace {

// Creates real but invisible dialog windows and checks what MessageDialogProc does to them: which
// controls get a skin object, which fonts are made, and what is left once the window is destroyed.
// A test builds a dialog object on its stack, hands it to Create, reads the controls back by id
// and then destroys the window. The registries are shared by the whole process, so the tests
// compare their sizes with those noted beforehand. g_moduleInstance has to name the loaded DLL
// before a dialog is created, and TearDown undoes the set-up in reverse order.
struct HiddenDialogs : ::testing::Test {
    ULONG_PTR token = 0;
    HMODULE dll = nullptr;
    std::vector<BYTE> hidden;
    void SetUp() override {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
        // The template and the sprites live in the built DLL.
        dll = LoadLibraryA(POMEREL_DLL_PATH);
        // A failed ASSERT here skips the test's body, but TearDown still runs, so it has to cope
        // with a null `dll`.
        ASSERT_NE(dll, nullptr);
        g_moduleInstance = dll;
        ASSERT_TRUE(HiddenDialogTemplate(dll, &hidden));
    }
    void TearDown() override {
        g_moduleInstance = nullptr;
        FreeLibrary(dll);
        Gdiplus::GdiplusShutdown(token);
    }
    // The object's address arrives at the procedure as the lParam of WM_INITDIALOG. That message
    // has been handled by the time the call returns, so callers can check the controls at once,
    // without a message loop. The dialog object must outlive the window.
    HWND Create(MessageDialog& dialog) {
        return CreateDialogIndirectParamA(dll, (LPCDLGTEMPLATEA)hidden.data(), nullptr, MessageDialogProc,
                                          (LPARAM)&dialog);
    }
};

// Gives "none" instead of a null pointer when no skin object is found, so one string comparison
// serves skinned and plain controls.
const char* TypeOf(HWND dialog, int id) {
    SkinWindow* object = FindSkinWindow(GetDlgItem(dialog, id));
    return object ? object->typeName : "none";
}

TEST_F(HiddenDialogs, ConstructionFillsTheFontFaceAndLeavesTheRestEmpty) {
    VersionDialog dialog(nullptr);
    // The initialiser zeroes the other 28 bytes and the comparison covers all 32, so stray bytes
    // after the name fail too.
    char expected[32] = {'\xCB', '\xCE', '\xCC', '\xE5'};
    EXPECT_EQ(memcmp(dialog.fontFace, expected, 32), 0);
    EXPECT_EQ(dialog.hwnd, nullptr);
    EXPECT_EQ(dialog.mainFont, nullptr);
    EXPECT_STREQ(dialog.titleText.c_str(), "");
    EXPECT_STREQ(dialog.detailText.c_str(), "");
}

TEST_F(HiddenDialogs, SetUpSkinsNineControlsAndEverythingGoesWithTheWindow) {
    size_t controlsBefore = ControlRegistry.size(), dialogsBefore = DialogRegistry.size();
    std::vector<HWND> skinned;
    // Declared outside the block so that the handles can still be checked after the dialog object
    // is gone.
    HFONT mainFont, detailFont;
    {
        VersionDialog dialog(nullptr);
        HWND window = Create(dialog);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(dialog.hwnd, window);
        EXPECT_EQ(FindDialog(window), &dialog);
        EXPECT_STREQ(TypeOf(window, 1002), "Button");
        EXPECT_STREQ(TypeOf(window, 1003), "Button");
        EXPECT_STREQ(TypeOf(window, 1006), "Label");
        EXPECT_STREQ(TypeOf(window, 1007), "Button");
        EXPECT_STREQ(TypeOf(window, 1008), "Button");
        // The title and the message are laid out as the detail is; the
        // dialog draws the icons.
        EXPECT_STREQ(TypeOf(window, 1001), "Label");
        EXPECT_STREQ(TypeOf(window, 1005), "Label");
        EXPECT_STREQ(TypeOf(window, 1004), "Icon");
        EXPECT_STREQ(TypeOf(window, 1009), "Icon");
        // Four buttons, three labels and two icons, one for each id from 1001 to 1009.
        EXPECT_EQ(ControlRegistry.size(), controlsBefore + 9);
        // Collected while the children exist: after DestroyWindow their ids can no longer be
        // looked up.
        for (int id = 1001; id <= 1009; ++id) skinned.push_back(GetDlgItem(window, id));

        mainFont = dialog.mainFont;
        detailFont = dialog.detailFont;
        ASSERT_NE(mainFont, nullptr);
        ASSERT_NE(detailFont, nullptr);
        EXPECT_NE(mainFont, detailFont);
        EXPECT_EQ((HFONT)SendDlgItemMessageA(window, 1001, WM_GETFONT, 0, 0), mainFont);
        EXPECT_EQ((HFONT)SendDlgItemMessageA(window, 1005, WM_GETFONT, 0, 0), mainFont);
        EXPECT_EQ((HFONT)SendDlgItemMessageA(window, 1006, WM_GETFONT, 0, 0), detailFont);
        LOGFONTA font = {};
        ASSERT_EQ(GetObjectA(mainFont, sizeof(font), &font), (int)sizeof(font));
        // A negative height asks for a character height, here 12 pixels, which is 9 points at 96
        // DPI (9 * 96 / 72).
        EXPECT_EQ(font.lfHeight, -12);
        EXPECT_EQ(font.lfWeight, 400);
        // The rest comes from the dialog's own font (Wine makes it with
        // DEFAULT_CHARSET whatever the template says).
        LOGFONTA dialogFont = {};
        GetObjectA((HFONT)SendMessageA(window, WM_GETFONT, 0, 0), sizeof(dialogFont), &dialogFont);
        EXPECT_EQ(font.lfCharSet, dialogFont.lfCharSet);
        EXPECT_EQ(font.lfQuality, dialogFont.lfQuality);
        EXPECT_STREQ(font.lfFaceName, "\xCB\xCE\xCC\xE5");

        EXPECT_TRUE(DestroyWindow(window));
        // DestroyWindow sends the destroy messages to the dialog and its children before it
        // returns, so the registries can be checked straight away.
        EXPECT_EQ(DialogRegistry.count((UINT_PTR)window), 0u);
        EXPECT_EQ(DialogRegistry.size(), dialogsBefore);
        for (HWND h : skinned) EXPECT_EQ(ControlRegistry.count((UINT_PTR)h), 0u);
        EXPECT_EQ(ControlRegistry.size(), controlsBefore);
        // The object outlives its window and still owns its fonts.
        EXPECT_EQ(GetObjectType(mainFont), (DWORD)OBJ_FONT);
        EXPECT_EQ(GetObjectType(detailFont), (DWORD)OBJ_FONT);
    }
    // GetObjectType gives 0 for a handle that names no object. Both were still fonts just before
    // the block ended, so it was the dialog's destructor that deleted them.
    EXPECT_EQ(GetObjectType(mainFont), 0u);
    EXPECT_EQ(GetObjectType(detailFont), 0u);
}

TEST_F(HiddenDialogs, TheWarningDialogGivesItsDetailLineNoLabel) {
    size_t controlsBefore = ControlRegistry.size();
    WarningDialog dialog(nullptr);
    // A text is set on purpose, so that the checks below show it being ignored and not merely
    // absent.
    ASSERT_TRUE(dialog.detailText.Set("not shown"));
    HWND window = Create(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(TypeOf(window, 1006), "none");
    // One fewer than the nine of the version dialog: control 1006 stays a plain static.
    EXPECT_EQ(ControlRegistry.size(), controlsBefore + 8);
    char text[32] = {0};
    GetDlgItemTextA(window, 1006, text, sizeof(text));
    EXPECT_STREQ(text, "Static");
    DestroyWindow(window);
    EXPECT_EQ(ControlRegistry.size(), controlsBefore);
}

// Counts destructor runs. The destructor is virtual, so a delete through a VersionDialog pointer
// would be counted as well.
struct CountedDialog : VersionDialog {
    static int destroyed;
    CountedDialog() : VersionDialog(nullptr) {}
    ~CountedDialog() override { ++destroyed; }
};
int CountedDialog::destroyed = 0;

TEST_F(HiddenDialogs, ADialogOutlivesItsWindow) {
    // The export that shows a dialog owns it: its window's end only takes
    // it out of the registry.
    CountedDialog::destroyed = 0;
    CountedDialog kept;
    HWND window = Create(kept);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(DialogRegistry.count((UINT_PTR)window), 1u);
    DestroyWindow(window);
    EXPECT_EQ(DialogRegistry.count((UINT_PTR)window), 0u);
    // Read while `kept` is still in scope, so a count above 0 could only come from the window's
    // end.
    EXPECT_EQ(CountedDialog::destroyed, 0);
}

TEST_F(HiddenDialogs, TheProcedureIgnoresDeadHandlesAndInitWithoutAnObject) {
    size_t dialogsBefore = DialogRegistry.size();
    HWND plain = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    // An lParam of 0 means that no object came with the message, so nothing may be registered.
    EXPECT_EQ(MessageDialogProc(plain, WM_INITDIALOG, 0, 0), 0);
    EXPECT_EQ(DialogRegistry.size(), dialogsBefore);
    // A live window gets 1 even though no dialog is registered for it; the same message gets 0
    // once the window is destroyed.
    EXPECT_EQ(MessageDialogProc(plain, WM_ERASEBKGND, 0, 0), 1);
    DestroyWindow(plain);
    // A handle that is no longer a window: nothing, 0.
    EXPECT_EQ(MessageDialogProc(plain, WM_ERASEBKGND, 0, 0), 0);
    EXPECT_EQ(MessageDialogProc(plain, WM_COMMAND, IDOK, 0), 0);
}

}  // namespace
