// What the four dialogs show: placement, shape, layout, icons, colours, texts.
#include <gtest/gtest.h>
#include "support/ImageFiles.h"
#include "support/DialogWatcher.h"
#include "support/Dib.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

// The tests open each dialog, take down everything visible about it while it is up, and check the
// record once it has closed. Show pushes the texts and calls the export; on the watcher's thread
// Read fills a Seen with rectangles, visibility, texts and pixel counts, and a click on the left
// button then ends the dialog. The table of Looks holds what differs between the four dialogs, so
// one loop checks them all. Colours are judged by counting pixels in fixed areas, with thresholds
// rather than exact numbers wherever text or icons are drawn.
const COLORREF Background = RGB(90, 120, 150);
const COLORREF Yellow = RGB(245, 196, 0);  // the warning triangle
const COLORREF RedSign = RGB(214, 32, 32);  // the error sign
const char* LongDetail = "A detail line long enough that it has to wrap onto a second line";

// What is expected of one export. The number of texts decides how many arguments are pushed, and
// the icon flag picks both the control that must be visible (1004 or 1009) and the colour looked
// for in the icon's area.
struct Look {
    const char* name;
    int texts;
    int messageTop;
    bool detail;
    bool warningIcon;
};
const Look Looks[] = {
    {"ShowVersionDlg", 4, 69, true, true},
    {"ShowRuningDlg", 4, 69, true, true},
    {"ShowDiskSpaceDlg", 4, 69, true, false},
    {"ShowWarningDlg", 3, 82, false, false},
};

// What the watcher saw of one dialog, read while it was open.
struct Seen {
    // The defaults describe a dialog that never appeared: if Read does not run, the checks fail on
    // empty values instead of reading garbage.
    RECT window = {};
    bool roundRegion = false;
    // Control 1001 is in slot 1 and 1009 in slot 9; slot 0 stays unused.
    RECT rects[10] = {};  // by id - 1000
    bool visible[10] = {};
    std::wstring windowText, titleLabel, message, detail;
    // Pixel counts in the dialog's own coordinates.
    int backgroundAtBody = 0, whiteAtBody = 0, darkInTitle = 0, whiteInTitle = 0, redInMessage = 0, darkInDetailLine1 = 0, darkInDetailLine2 = 0,
        yellowInIcon = 0, redInIcon = 0, blueInLeftButton = 0, whiteInLeftButton = 0;
    // What the dialog prints for a control's paint of what lies beneath it.
    int printedBackgroundAtBody = 0;
};

// Counts the pixels at most the given distance from the colour, so 0 asks for an exact match.
// Right and bottom are exclusive: {10, 140, 120, 180} covers 110 * 40 = 4400 pixels.
int CountNear(const Dib& dib, COLORREF color, int distance, const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (ColorDistance(dib.Pixel(x, y), color) <= distance) ++n;
    return n;
}

int CountBlue(const Dib& dib, const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            COLORREF c = dib.Pixel(x, y);
            // The margin keeps the dialog's own background out of the count: RGB(90, 120, 150) has
            // blue 150, which is not greater than 90 + 60.
            if (GetBValue(c) > GetRValue(c) + 60) ++n;
        }
    return n;
}

void Read(HWND d, Seen& s) {
    GetWindowRect(d, &s.window);
    HRGN region = CreateRectRgn(0, 0, 0, 0), expected = CreateRoundRectRgn(0, 0, 336, 192, 4, 4);
    // Same area: Wine does not band equal regions alike, so EqualRgn is too strict.
    s.roundRegion = GetWindowRgn(d, region) != ERROR && CombineRgn(region, region, expected, RGN_XOR) == NULLREGION;
    DeleteObject(region);
    DeleteObject(expected);
    for (int id = 1001; id <= 1009; ++id) {
        s.rects[id - 1000] = ControlRect(d, id);
        s.visible[id - 1000] = IsWindowVisible(GetDlgItem(d, id)) != 0;
    }
    s.windowText = WindowTextW(d);
    s.titleLabel = WindowTextW(GetDlgItem(d, 1001));
    s.message = WindowTextW(GetDlgItem(d, 1005));
    s.detail = WindowTextW(GetDlgItem(d, 1006));

    Dib dib(335, 191);
    HDC screen = GetDC(nullptr);
    BitBlt(dib.dc, 0, 0, 335, 191, screen, s.window.left, s.window.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    s.backgroundAtBody = CountNear(dib, Background, 0, {10, 140, 120, 180});
    s.whiteAtBody = CountNear(dib, RGB(255, 255, 255), 0, {10, 140, 120, 180});
    s.darkInTitle = CountNear(dib, RGB(0, 0, 0), 60, {12, 12, 150, 36});
    s.whiteInTitle = CountNear(dib, RGB(255, 255, 255), 60, {12, 12, 150, 36});
    RECT message = s.rects[5];
    s.redInMessage = CountNear(dib, RGB(255, 0, 0), 80, message);
    s.darkInDetailLine1 = CountNear(dib, RGB(0, 0, 0), 60, {90, 92, 290, 106});
    s.darkInDetailLine2 = CountNear(dib, RGB(0, 0, 0), 60, {90, 108, 290, 128});
    s.yellowInIcon = CountNear(dib, Yellow, 30, {29, 69, 74, 114});
    s.redInIcon = CountNear(dib, RedSign, 30, {29, 69, 74, 114});
    s.blueInLeftButton = CountBlue(dib, s.rects[7]);
    s.whiteInLeftButton = CountNear(dib, RGB(255, 255, 255), 60, s.rects[7]);
    Dib printed(335, 191);
    SendMessageA(d, WM_PRINTCLIENT, (WPARAM)printed.dc, PRF_CLIENT);
    s.printedBackgroundAtBody = CountNear(printed, Background, 0, {10, 140, 120, 180});
}

struct DialogLook : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override { host.Call("DllInitalize"); }
    void TearDown() override { host.Call("DllUnInitalize"); }
    // Shows the dialog, reads it, answers with the left button.
    Seen Show(const Look& look, const std::string& background) {
        std::vector<std::string> args = {background, "Title", "MMMM Message", LongDetail};
        // Drops the detail text for the dialog that takes only three.
        args.resize(look.texts);
        host.Args(args);
        Seen seen;
        DialogWatcher watcher([&](HWND d) {
            Read(d, seen);
            Xdo("mousemove " + ControlPoint(d, 1007) + " sleep 0.1 click 1");
        });
        host.Call(look.name);
        watcher.Join();
        EXPECT_NE(watcher.dialog, nullptr);
        EXPECT_FALSE(watcher.rescued);
        // Comparing the whole stack also shows that no pushed text was left beneath the answer.
        EXPECT_EQ(host.Stack(), std::vector<std::string>{"OK"});
        host.ClearStack();
        return seen;
    }
};

// Takes width and height, not the right and bottom edges.
bool SameRect(const RECT& r, int x, int y, int w, int h) {
    return r.left == x && r.top == y && r.right - r.left == w && r.bottom - r.top == h;
}

TEST_F(DialogLook, PlacedShapedLaidOutAndColouredAsEachDialogAsks) {
    std::string background = dir.File("bg.bmp");
    // The body area that is counted starts at row 140, below the image's own 60 rows, so the
    // colour can get there only by stretching.
    WriteSolidBmp(background, 100, 60, Background);  // stretched over the whole dialog
    for (const Look& look : Looks) {
        SCOPED_TRACE(look.name);
        // The corner expected for the window is (1024 - 335) / 2 = 344 and (768 - 191) / 2 = 288,
        // both rounded down.
        Seen s = Show(look, background);
        // Centred on the 1024 x 768 test screen.
        EXPECT_TRUE(SameRect(s.window, 344, 288, 335, 191));
        EXPECT_TRUE(s.roundRegion);
        EXPECT_TRUE(SameRect(s.rects[1], 12, 12, 138, 24));
        EXPECT_TRUE(SameRect(s.rects[5], 90, look.messageTop, 200, 24));
        EXPECT_TRUE(SameRect(s.rects[6], 90, 92, 200, 36));
        EXPECT_TRUE(SameRect(s.rects[3], 307, 14, 12, 10));
        EXPECT_TRUE(SameRect(s.rects[7], 138, 143, 85, 30));
        EXPECT_TRUE(SameRect(s.rects[8], 229, 143, 85, 30));
        EXPECT_FALSE(s.visible[2]) << "minimise box";
        EXPECT_TRUE(s.visible[3]) << "close box";
        // Exactly one of the two icon controls is visible, so this check and the next are
        // opposites.
        EXPECT_EQ(s.visible[4], look.warningIcon);
        EXPECT_EQ(s.visible[9], !look.warningIcon);
        EXPECT_EQ(s.visible[6], look.detail);

        EXPECT_EQ(s.windowText, L"Title");
        EXPECT_EQ(s.titleLabel, L"Title");
        EXPECT_EQ(s.message, L"MMMM Message");
        // With no detail passed, the hidden control still holds the text "Static".
        EXPECT_EQ(s.detail, look.detail ? L"A detail line long enough that it has to wrap onto a second line" : L"Static");

        EXPECT_GT(s.backgroundAtBody, 3000) << "background image";
        EXPECT_EQ(s.printedBackgroundAtBody, s.backgroundAtBody) << "printed for what lies beneath a button";
        EXPECT_GT(s.whiteInTitle, 15) << "white title";
        EXPECT_GT(s.redInMessage, 15) << "red message line";
        if (look.detail) {
            EXPECT_GT(s.darkInDetailLine1, 15) << "black detail line";
            EXPECT_GT(s.darkInDetailLine2, 15) << "the detail wraps onto a second line";
        } else {
            // The message line at 82 to 106 reaches into the first band, but its red text does not
            // count as dark.
            EXPECT_EQ(s.darkInDetailLine1 + s.darkInDetailLine2, 0) << "no detail line";
        }
        if (look.warningIcon) {
            EXPECT_GT(s.yellowInIcon, 200);
            EXPECT_EQ(s.redInIcon, 0);
        } else {
            EXPECT_GT(s.redInIcon, 200);
            EXPECT_EQ(s.yellowInIcon, 0);
        }
        EXPECT_GT(s.blueInLeftButton, 1000) << "button sprite";
        EXPECT_GT(s.whiteInLeftButton, 10) << "button caption";
    }
}

TEST_F(DialogLook, ABackgroundThatNamesNoFileShowsTextsAndButtonsOnAPlainFill) {
    for (const Look& look : Looks) {
        SCOPED_TRACE(look.name);
        // The path lies in the test's own directory, where no such file was created, so the image
        // cannot load.
        Seen s = Show(look, dir.File("no-such-image.png"));
        EXPECT_EQ(s.backgroundAtBody, 0);
        // A plain white fill, the title dark on it, the other lines as ever.
        EXPECT_EQ(s.whiteAtBody, 110 * 40);
        EXPECT_GT(s.darkInTitle, 15) << "dark title";
        EXPECT_GT(s.redInMessage, 15) << "red message line";
        if (look.detail) EXPECT_GT(s.darkInDetailLine1, 15) << "black detail line";
        EXPECT_EQ(s.windowText, L"Title");
        EXPECT_EQ(s.message, L"MMMM Message");
        EXPECT_TRUE(s.visible[7] && s.visible[8]);
        EXPECT_GT(s.blueInLeftButton, 1000) << "button sprite";
        EXPECT_GT(s.whiteInLeftButton, 10) << "button caption";
    }
}

}  // namespace
