// The author's colours on the screen: button captions per state, link
// states, the bar's percentage, the dialogs' texts; and the built-in ones
// where the author gives none.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <string>
#include <vector>
#include "support/DialogWatcher.h"
#include "support/Dib.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

// Calls the colour exports through the plug-in host, puts controls into each state with the real
// mouse, and counts pixels of the expected colours in a copy of what is shown. The fixture owns
// the host and the top window that the controls are made on; Shot takes the copy for controls,
// while the dialog test copies the screen from a watcher, because the export does not return until
// the dialog closes. Inks, frames and backgrounds are distinct colours, so a count of zero proves
// that a wrong colour is absent. Order matters within a test: the skin goes on before its colours,
// and mouse and focus carry over from one step to the next.
typedef std::vector<std::string> Strings;

// Created at the first call and shared by the controls of every test, so no test may delete it.
// Without antialiasing the glyph pixels have exactly the text colour, which the exact counts in
// Shot rely on; smoothed edges would be blends that match nothing.
HFONT BigFont() {
    static HFONT font =
        CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Tahoma");
    return font;
}

// What a control shows now, read from its own window.
struct Shot {
    // Pumps first, so that paints and input still queued on this thread reach the control before
    // its client area is copied. The copy is a snapshot: a later change needs a new Shot.
    explicit Shot(HWND hwnd) {
        PumpFor(50);
        RECT r;
        GetClientRect(hwnd, &r);
        dib = new Dib(r.right, r.bottom);
        HDC dc = GetDC(hwnd);
        BitBlt(dib->dc, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, dc);
    }
    // The Shot owns its Dib through a plain pointer, so it must not be copied: both copies would
    // delete the same one.
    ~Shot() { delete dib; }
    int Count(COLORREF c) const { return dib->Count(c, 0, 0, dib->width, dib->height); }
    // Zero here means that the whole client area is the one colour, which is how the tests prove
    // that no text was drawn.
    int Other(COLORREF c) const { return dib->CountOther(c, 0, 0, dib->width, dib->height); }
    Dib* dib;
};

struct ColourExports : ::testing::Test {
    TempDir dir;
    PluginHost host;
    HWND parent = nullptr;
    void SetUp() override {
        host.Call("DllInitalize");
        parent = MakeTopWindow(WS_POPUP | WS_VISIBLE, 100, 100, 400, 200, "colours");
        PumpFor(100);
        // A real click brings the window to the front. With its corner at 100,100 the point is
        // 200,180 inside it, below the places where the tests put their controls. The pointer then
        // leaves the window, so that a new control does not start out hovered.
        Xdo("mousemove 300 280 click 1");
        MoveMouse(20, 20);
    }
    void TearDown() override {
        MoveMouse(20, 20);
        DestroyWindow(parent);
        // The window goes, and its last messages are handled, while the plug-in is still
        // initialised; only then is it shut down and its log checked.
        PumpFor(50);
        host.Call("DllUnInitalize");
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    void Call(const char* name, const Strings& args) {
        host.Args(args);
        host.Call(name, parent);
        // The export must have taken all its arguments and pushed no answer. Anything left over
        // would also be in the way of the next call's arguments.
        EXPECT_EQ(host.Depth(), 0u) << name;
    }
    HWND Make(const char* cls, const char* text, DWORD style, int x, int y, int w, int h) {
        HWND control = MakeChild(parent, cls, text, style, x, y, w, h);
        SendMessageA(control, WM_SETFONT, (WPARAM)BigFont(), 0);
        return control;
    }
    // Leaves the mouse button down, so a caller must follow with MouseUp or ReleaseAway before the
    // next press.
    void Press(HWND control) {
        POINT c = WindowCentre(control);
        MoveMouse(c.x, c.y);
        MouseDown();
    }
    // Released outside, so that nothing is clicked, then the mouse away.
    void ReleaseAway() {
        MoveMouse(20, 20);
        MouseUp();
    }
};

// In sprite order: normal, hover, pressed, disabled, focused. The ink array and the state numbers
// in the button test use the same order.
const COLORREF kFrames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(90, 90, 90), RGB(0, 90, 90)};
const COLORREF kWhite = RGB(255, 255, 255);

TEST_F(ColourExports, ButtonCaptionsTakeTheColourOfEachState) {
    dir.Write("sprite.bmp", SpriteBmp(120, 40, kFrames));
    HWND button = Make("BUTTON", "WWW", BS_PUSHBUTTON, 40, 40, 120, 40);
    Call("SetBtnSkin", {HandleText(button), dir.File("sprite.bmp")});
    EXPECT_GT(Shot(button).Count(kWhite), 40) << "white until the author says";

    const COLORREF ink[5] = {RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255), RGB(20, 20, 20), RGB(255, 128, 0)};
    // The same notation in four spellings: bare, with 0x, with #, and in lower case. Red comes
    // first, so "ff8000" must show as RGB(255, 128, 0), although a COLORREF keeps red in its
    // lowest byte.
    Call("SetBtnTextColors", {HandleText(button), "FFFF00", "0xFF00FF", "#00FFFF", "141414", "ff8000"});
    auto shows = [&](int state, const char* what) {
        // The state follows input this thread may not have taken yet.
        WaitUntil([&] { return Shot(button).Count(kFrames[state]) > 1000; });
        Shot shot(button);
        EXPECT_GT(shot.Count(ink[state]), 40) << what;
        EXPECT_GT(shot.Count(kFrames[state]), 1000) << what << ": frame";
        for (int other = 0; other < 5; ++other)
            if (other != state) EXPECT_EQ(shot.Count(ink[other]), 0) << what << " shows " << other;
        EXPECT_EQ(shot.Count(kWhite), 0) << what;
    };
    shows(0, "normal");
    POINT c = WindowCentre(button);
    MoveMouse(c.x, c.y);
    shows(1, "hover");
    Press(button);
    shows(2, "pressed");
    ReleaseAway();
    // The press gave the button the focus and the release outside did not take it away, so the
    // frame is 4 and not 0.
    shows(4, "focused");
    EnableWindow(button, FALSE);
    shows(3, "disabled");
    EnableWindow(button, TRUE);

    // "none": the frame alone; an empty or unreadable colour is white again.
    SetFocus(parent);
    Call("SetBtnTextColors", {HandleText(button), "none", "", "", "", ""});
    // The focus went to the parent first; otherwise the button would show frame 4 and all its
    // pixels would count as other.
    EXPECT_EQ(Shot(button).Other(kFrames[0]), 0) << "no caption";
    Call("SetBtnTextColors", {HandleText(button), "not a colour", "", "", "", ""});
    EXPECT_GT(Shot(button).Count(kWhite), 40);
}

// The built-in normal and focused colours differ only by 2 in red, 54 against 52, so only an exact
// comparison tells them apart.
const COLORREF kLinkNormal = RGB(54, 127, 186), kLinkHover = RGB(87, 180, 255), kLinkPressed = RGB(32, 87, 131),
               kLinkFocused = RGB(52, 127, 186);

TEST_F(ColourExports, LinkStatesTakeTheAuthorsColoursAndFocusShowsTheNormalOne) {
    HWND link = Make("STATIC", "Visit the site", SS_NOTIFY, 40, 40, 200, 30);
    Call("Link", {HandleText(link), "0"});
    const COLORREF ink[4] = {RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255), RGB(64, 64, 64)};
    Call("SetLinkColors", {HandleText(link), "FFFF00", "FF00FF", "00FFFF", "404040"});
    auto shows = [&](COLORREF colour, const char* what) {
        Shot shot(link);
        EXPECT_GT(shot.Count(colour), 40) << what;
        for (COLORREF other : ink)
            if (other != colour) EXPECT_EQ(shot.Count(other), 0) << what;
        // Once the author has set colours, none of these built-in ones may still be drawn.
        EXPECT_EQ(shot.Count(kLinkNormal) + shot.Count(kLinkHover) + shot.Count(kLinkPressed), 0) << what;
    };
    shows(ink[0], "normal");
    POINT c = WindowCentre(link);
    MoveMouse(c.x, c.y);
    shows(ink[1], "hover");
    Press(link);
    shows(ink[2], "pressed");
    ReleaseAway();
    shows(ink[0], "focused");
    EnableWindow(link, FALSE);
    shows(ink[3], "disabled");
    EnableWindow(link, TRUE);
    // Empty ones bring back the built-in colours.
    SetFocus(parent);
    Call("SetLinkColors", {HandleText(link), "", "", "", ""});
    // With the focus on the parent the link is back in its normal state; focused, it would show
    // red 52 and this count would miss it.
    EXPECT_GT(Shot(link).Count(kLinkNormal), 40);
}

TEST_F(ColourExports, AClickedLinkShowsItsHoverColourWhileTheMouseStaysOnIt) {
    HWND link = Make("STATIC", "Visit the site", SS_NOTIFY, 40, 40, 200, 30);
    HWND custom = Make("STATIC", "Read the terms", SS_NOTIFY, 40, 100, 200, 30);
    Call("Link", {HandleText(link), "0"});
    Call("Link", {HandleText(custom), "0"});
    Call("SetLinkColors", {HandleText(custom), "FFFF00", "FF00FF", "00FFFF", ""});
    struct Case {
        HWND link;
        // The focused colour of the custom link is its normal one, FFFF00, since SetLinkColors
        // takes no value for focus; the built-in link has a colour of its own for it.
        COLORREF hover, pressed, focused;
    } cases[] = {{link, kLinkHover, kLinkPressed, kLinkFocused},
                 {custom, RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 0)}};
    for (const Case& k : cases) {
        // The second click starts with the link already focused and hovered, a different state
        // from the first.
        for (int click = 0; click < 2; ++click) {
            Press(k.link);
            EXPECT_GT(Shot(k.link).Count(k.pressed), 40);
            MouseUp();
            Shot after(k.link);
            // The link has the focus as well by now, so this also shows that hover wins over
            // focus.
            EXPECT_GT(after.Count(k.hover), 40) << "click " << click;
            EXPECT_EQ(after.Count(k.pressed), 0) << "click " << click;
        }
        MoveMouse(20, 20);
        WaitUntil([&] { return Shot(k.link).Count(k.focused) > 40; });
        EXPECT_GT(Shot(k.link).Count(k.focused), 40) << "left, still focused";
        EXPECT_EQ(Shot(k.link).Count(k.hover), 0);
    }
}

TEST_F(ColourExports, TheBarsPercentageInTheAuthorsColourOrNone) {
    const COLORREF track = RGB(0, 0, 160), fill = RGB(0, 160, 0);
    WriteSolidBmp(dir.File("back.bmp"), 200, 24, track);
    WriteSolidBmp(dir.File("fill.bmp"), 200, 24, fill);
    HWND bar = Make(PROGRESS_CLASSA, "", 0, 40, 40, 200, 24);
    Call("SetProgressSkin", {HandleText(bar), dir.File("fill.bmp"), dir.File("back.bmp")});
    // At 0 only the track shows under the text.
    SendMessageA(bar, PBM_SETPOS, 0, 0);
    Shot black(bar);
    EXPECT_GT(black.Count(RGB(0, 0, 0)), 10) << "black by default";
    // The bar has 200 x 24 = 4800 pixels; the limit leaves room for the digits.
    EXPECT_GT(black.Count(track), 3000);
    Call("SetProgressTextColor", {HandleText(bar), "FF0000"});
    Shot red(bar);
    EXPECT_GT(red.Count(RGB(255, 0, 0)), 10);
    EXPECT_EQ(red.Count(RGB(0, 0, 0)), 0);
    Call("SetProgressTextColor", {HandleText(bar), "none"});
    EXPECT_EQ(Shot(bar).Other(track), 0) << "no percentage";
    // A progress bar's range is 0 to 100 unless changed, so this fills it and the text would now
    // lie over the fill image.
    SendMessageA(bar, PBM_SETPOS, 100, 0);
    Shot full(bar);
    EXPECT_EQ(full.Count(RGB(255, 0, 0)) + full.Count(RGB(0, 0, 0)), 0) << "none at 100 either";
    EXPECT_GT(full.Count(fill), 4000);
    Call("SetProgressTextColor", {HandleText(bar), ""});
    EXPECT_GT(Shot(bar).Count(RGB(0, 0, 0)), 10) << "black again";
}

// Tolerant count for the dialogs, whose texts are not drawn in BigFont and so need not have pure
// ink pixels. The right and bottom edges of the rectangle are left out.
int CountNear(const Dib& dib, COLORREF color, const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (ColorDistance(dib.Pixel(x, y), color) <= 40) ++n;
    return n;
}

// Pixels near the expected colour within each text's own control, so that one text's colour cannot
// be credited to another.
struct DialogInk {
    int title, message, detail;
};

TEST_F(ColourExports, DialogTextsTakeTheAuthorsColoursOverThePicture) {
    std::string background = dir.File("bg.bmp");
    WriteSolidBmp(background, 100, 60, RGB(40, 40, 40));
    const COLORREF green = RGB(0, 255, 0), yellow = RGB(255, 255, 0), cyan = RGB(0, 255, 255);
    // Shows the dialog once and returns its counts. The watcher has to exist before the export is
    // called, since that call blocks until the callback closes the dialog, and it is joined before
    // the counts are used. If no dialog appears, they stay zero.
    auto show = [&](const std::string& image, COLORREF t, COLORREF m, COLORREF d) {
        host.Args({image, "Title", "MMMM Message", "Detail line DDDD"});
        DialogInk ink = {};
        DialogWatcher watcher([&](HWND dialog) {
            RECT w;
            GetWindowRect(dialog, &w);
            Dib dib(335, 191);
            HDC screen = GetDC(nullptr);
            BitBlt(dib.dc, 0, 0, 335, 191, screen, w.left, w.top, SRCCOPY);
            ReleaseDC(nullptr, screen);
            ink = {CountNear(dib, t, ControlRect(dialog, 1001)), CountNear(dib, m, ControlRect(dialog, 1005)),
                   CountNear(dib, d, ControlRect(dialog, 1006))};
            // Posted, not sent, so the callback does not wait for the dialog to close.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        host.Call("ShowVersionDlg");
        watcher.Join();
        EXPECT_NE(watcher.dialog, nullptr);
        // Drops the dialog's answer, which would otherwise fail the empty-stack check in the next
        // Call.
        host.ClearStack();
        return ink;
    };
    DialogInk builtIn = show(background, kWhite, RGB(255, 0, 0), RGB(0, 0, 0));
    EXPECT_GT(builtIn.title, 15);
    EXPECT_GT(builtIn.message, 15);
    EXPECT_GT(builtIn.detail, 15);

    // Title, message and detail, in that order; they stay in force for the later dialogs until set
    // again.
    Call("SetDlgTextColors", {"00FF00", "FFFF00", "00FFFF"});
    DialogInk mine = show(background, green, yellow, cyan);
    EXPECT_GT(mine.title, 15);
    EXPECT_GT(mine.message, 15);
    EXPECT_GT(mine.detail, 15);
    DialogInk old = show(background, kWhite, RGB(255, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(old.title + old.message, 0) << "no built-in colour left";

    // On the plain fill of a picture that cannot be loaded the built-in
    // colours read, whatever the author chose for the picture.
    DialogInk plain = show(dir.File("missing.png"), RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 0));
    // Without a picture the built-in title is black, not the white it has over one.
    EXPECT_GT(plain.title, 15);
    EXPECT_GT(plain.message, 15);
    EXPECT_GT(plain.detail, 15);

    // Empty values bring the built-in colours back.
    Call("SetDlgTextColors", {"", "", ""});
    DialogInk back = show(background, kWhite, RGB(255, 0, 0), RGB(0, 0, 0));
    EXPECT_GT(back.title, 15);
    EXPECT_GT(back.message, 15);
    EXPECT_GT(back.detail, 15);
}

}  // namespace
