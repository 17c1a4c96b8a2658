// Real progress-bar controls taken over through the exports, beside a stock
// bar that gets the same messages: every answer is the stock bar's, and the
// painted bar shows the stock bar's range and position after every message.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <map>
#include <string>
#include <vector>
#include "support/Dib.h"
#include "support/PaintSetup.h"
#include "support/PluginFaults.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

// Client size of each bar and of the canvas. The fixed sample points depend on it: at position 50
// of 0..100 the fill is 100 columns wide, so column 50 lies in the fill and column 150 in the
// track.
const int W = 200, H = 24;

// The track's grey, C6 in all three channels, fails on green and on red; white passes on green but
// fails on red and blue.
bool IsGreen(COLORREF c) { return GetGValue(c) >= 0xCC && GetRValue(c) <= 0x98 && GetBValue(c) <= 0x5A; }

// Procedures put around a skin: one beneath it counts the paints that reach
// the stock procedure (its own look), one over it every paint of the window;
// another beneath it may destroy the window when the skin forwards a message.
struct Spy {
    // The procedure the spy replaced. Each message must go on to it, or the window loses all
    // behaviour below the spy.
    WNDPROC next = nullptr;
    int paints = 0, erases = 0;
    // The message that destroys the window, once; 0 means none, which is why Pass also tests that
    // the message is not 0.
    UINT destroyOn = 0;
};
// Keyed by window, because a window procedure gets no other context. Reading a missing key with []
// makes a new Spy with zero counts and a null next.
std::map<HWND, Spy> g_beneath, g_over;

// Shared body of both spies. It copies next first, because the map entry behind the reference can
// be erased before the function returns.
LRESULT Pass(std::map<HWND, Spy>& spies, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Spy& spy = spies[hwnd];
    WNDPROC next = spy.next;
    spy.paints += message == WM_PAINT || message == WM_PRINTCLIENT;
    spy.erases += message == WM_ERASEBKGND;
    if (message == spy.destroyOn && message) {
        // Disarmed before the window goes, so that the same message arriving during destruction
        // does not destroy it again. DestroyWindow sends WM_NCDESTROY back through here, which
        // erases the entry: spy must not be touched after it.
        spy.destroyOn = 0;
        DestroyWindow(hwnd);
        return 0;
    }
    if (message == WM_NCDESTROY) spies.erase(hwnd);
    return CallWindowProcA(next, hwnd, message, wParam, lParam);
}
LRESULT CALLBACK BeneathProc(HWND h, UINT m, WPARAM w, LPARAM l) { return Pass(g_beneath, h, m, w, l); }
LRESULT CALLBACK OverProc(HWND h, UINT m, WPARAM w, LPARAM l) { return Pass(g_over, h, m, w, l); }
void PutSpy(std::map<HWND, Spy>& spies, WNDPROC proc, HWND bar) {
    // The spy sits over whatever procedure the window has at that moment, so the order of calls
    // decides whether it is beneath or over a skin. The casts through LONG hold a pointer only in
    // a 32-bit build.
    spies[bar].next = (WNDPROC)SetWindowLongA(bar, GWL_WNDPROC, (LONG)proc);
}

// What the skin paints for a range and position: the position over the
// range's width, halves away from zero; full when the position is the maximum.
bool Full(const PBRANGE& r, int position) { return position == r.iHigh; }
// The low end is not subtracted from the position: 15 in 10..20 gives 1.5, not 0.5. An inverted
// range gives a negative fraction, 50 in 100..0 being -0.5, and an empty one would divide by zero,
// so it is either full or nothing.
double Fraction(const PBRANGE& r, int position) {
    int range = r.iHigh - r.iLow;
    if (!range) return Full(r, position) ? 1.0 : 0.0;
    return (double)position / range;
}
std::wstring PercentText(const PBRANGE& r, int position) {
    double v = Fraction(r, position) * 100;
    // The cast cuts towards zero, so the half is added to the magnitude and the sign put back: 1
    // of 0..8 is 12.5 and gives 13%, and -12.5 would give -13%.
    long long whole = v < 0 ? -(long long)(-v + 0.5) : (long long)(v + 0.5);
    return std::to_wstring(whole) + L"%";
}
// Green columns of a row above the text: columns 1..w - 2 when full, else
// the fraction of w from column 1 on, cut by the window's right edge.
int FillColumns(const PBRANGE& r, int position) {
    // Full is narrower than almost full: in 0..30000, position 30000 gives 198 columns, while
    // 29999 gives 199, since 199.99 is cut to 199 and the fill then runs to the window's right
    // edge.
    if (Full(r, position)) return W - 2;
    double f = Fraction(r, position);
    // Clamped here only: the percentage text still shows values below 0 and above 100.
    int width = (int)((f < 0 ? 0 : f > 1 ? 1 : f) * W);
    return width < W - 1 ? width : W - 1;
}

struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// PBM_GETRANGE with a PBRANGE to fill, which is compared too.
const LPARAM kRangeRecord = 0x7FFF0001;

std::string Describe(const Message& m) {
    // The longest text, with eight hex digits and two eleven-character numbers, is 45 characters,
    // so it fits. A range record shows as its marker, 2147418113, not as an address.
    char text[64];
    wsprintfA(text, "message 0x%X (%d, %d)", m.message, (int)m.wParam, (int)m.lParam);
    return text;
}

// The first list goes to all three bars while they are still stock controls, so the skin has to
// pick up state it never saw being set; the second is sent and compared message by message.
struct Sequence {
    const char* name;
    std::vector<Message> beforeTheSkin, afterIt;
};

// Sent after every sequence. TRUE asks for the low limit as the answer and FALSE for the high one,
// each with and without a record to fill.
const Message kQueries[] = {
    {PBM_GETRANGE, TRUE, kRangeRecord}, {PBM_GETRANGE, FALSE, kRangeRecord}, {PBM_GETRANGE, TRUE, 0},
    {PBM_GETRANGE, FALSE, 0},           {PBM_GETPOS, 0, 0},                  {PBM_GETSTEP, 0, 0},
};

// No expected values stand here, since the stock bar supplies them. Repeated positions check that
// an unchanged value still answers alike. 60000 does not fit a signed 16-bit word: read as signed
// it would be -5536.
const Sequence kSequences[] = {
    {"a fresh bar", {}, {}},
    {"the install page: the 16-bit 0..30000 before the skin",
     {{PBM_SETRANGE, 0, MAKELPARAM(0, 30000)}},
     {{PBM_SETPOS, 0, 0}, {PBM_SETPOS, 150, 0}, {PBM_SETPOS, 15000, 0}, {PBM_SETPOS, 9000, 0},
      {PBM_SETPOS, 29999, 0}, {PBM_SETPOS, 30000, 0}, {PBM_SETPOS, 30000, 0}}},
    {"positions in and out of the range",
     {},
     {{PBM_SETPOS, 50, 0}, {PBM_SETPOS, 50, 0}, {PBM_SETPOS, (WPARAM)-7, 0}, {PBM_SETPOS, 3, 0},
      {PBM_SETPOS, 150, 0}, {PBM_SETPOS, 99, 0}}},
    {"32-bit ranges",
     {},
     {{PBM_SETRANGE32, 0, 1000}, {PBM_SETPOS, 500, 0}, {PBM_SETRANGE32, (WPARAM)-2, 0x12345},
      {PBM_SETRANGE32, 0, 1000}, {PBM_SETRANGE32, 0, 8}, {PBM_SETPOS, 1, 0}, {PBM_SETRANGE32, 0, 3},
      {PBM_SETPOS, 2, 0}}},
    {"16-bit ranges",
     {},
     {{PBM_SETRANGE, 0, MAKELPARAM(0, 200)}, {PBM_SETPOS, 50, 0}, {PBM_SETRANGE, 0, MAKELPARAM(10, 20)},
      {PBM_SETRANGE, 0, MAKELPARAM(0, 3)}, {PBM_SETPOS, 2, 0}, {PBM_SETRANGE, 0, MAKELPARAM(0, 60000)},
      {PBM_SETPOS, 45000, 0}}},
    {"steps and deltas",
     {},
     {{PBM_SETSTEP, 7, 0}, {PBM_STEPIT, 0, 0}, {PBM_STEPIT, 0, 0}, {PBM_DELTAPOS, 5, 0},
      {PBM_DELTAPOS, (WPARAM)-100, 0}, {PBM_DELTAPOS, 0, 0}, {PBM_SETSTEP, 60, 0}, {PBM_STEPIT, 0, 0},
      {PBM_STEPIT, 0, 0}, {PBM_DELTAPOS, 500, 0}}},
    {"a range that shrinks under the position",
     {},
     {{PBM_SETPOS, 80, 0}, {PBM_SETRANGE32, 0, 50}, {PBM_SETRANGE32, 60, 90}, {PBM_SETRANGE32, 0, 100}}},
    {"empty and inverted ranges",
     {},
     {{PBM_SETRANGE32, 5, 5}, {PBM_SETPOS, 9, 0}, {PBM_SETRANGE32, 100, 0}, {PBM_SETPOS, 50, 0},
      {PBM_SETRANGE32, 0, 100}}},
    {"range, position and step set before the skin",
     {{PBM_SETRANGE32, 0, 200}, {PBM_SETPOS, 150, 0}, {PBM_SETSTEP, 20, 0}},
     {{PBM_STEPIT, 0, 0}, {PBM_STEPIT, 0, 0}, {PBM_STEPIT, 0, 0}}},
};

// Member order matters: faults is built from host.module, so host must be declared before it.
struct ProgressMessages : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    PluginHost host;
    PluginFaults faults{host.module};
    HWND parent = nullptr, canvas = nullptr;
    // Used by the bars and by the reference text alike. Without antialiasing each text pixel is
    // either set or not, which suits an exact comparison.
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Tahoma");

    void SetUp() override {
        host.Call("DllInitalize");
        WriteSolidBmp(dir.File("white.bmp"), 40, 10, RGB(255, 255, 255));
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 100, 2 * W + 60, 3 * H + 80, nullptr,
                                 nullptr, nullptr, nullptr);
        // Starts at x = 240, to the right of the bars, which end at 220, so drawing the reference
        // never covers a bar that is read from the screen.
        canvas = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, W + 40, 20, W, H, parent, nullptr, nullptr,
                                 nullptr);
    }
    void TearDown() override {
        // The bars go while the plug-in is still initialised and before their font is deleted. The
        // log and the fault count are read last, so that they cover the teardown as well.
        DestroyWindow(parent);
        host.Call("DllUnInitalize");
        DeleteObject(font);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
        EXPECT_EQ(faults.Count(), 0) << "faults in the plug-in's code";
    }
    HWND NewBar(int row, const std::vector<Message>& setup = {}) {
        HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 20, 20 + row * (H + 10), W, H,
                                   parent, nullptr, nullptr, nullptr);
        SendMessageA(bar, WM_SETFONT, (WPARAM)font, FALSE);
        for (const Message& m : setup) SendMessageA(bar, m.message, m.wParam, m.lParam);
        RECT client;
        GetClientRect(bar, &client);
        // The pixel arithmetic counts from a client area of exactly W by H; a border would shift
        // every expected column.
        EXPECT_EQ(client.right, W);
        EXPECT_EQ(client.bottom, H);
        return bar;
    }
    void Take(HWND bar, const char* exportName, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {HandleText(bar)};
        args.insert(args.end(), more.begin(), more.end());
        host.Args(args);
        host.Call(exportName);
        // An empty stack shows that the export took all its arguments and pushed no answer.
        EXPECT_EQ(host.Depth(), 0u);
    }
    // A bar in the built-in look and one in the image look of two white
    // images (only the text shows), each with the spies around its skin.
    void TakeBoth(HWND look, HWND text) {
        // Must come before the exports: the skin then finds this spy as the window's procedure and
        // forwards to it what it passes down. The other spy goes on afterwards, to see messages
        // before the skin does.
        for (HWND bar : {look, text}) PutSpy(g_beneath, BeneathProc, bar);
        Take(look, "InitProgress");
        Take(text, "SetProgressSkin", {dir.File("white.bmp"), dir.File("white.bmp")});
        for (HWND bar : {look, text}) {
            PutSpy(g_over, OverProc, bar);
            InvalidateRect(bar, nullptr, FALSE);  // taking a bar does not repaint it
        }
    }
    static LRESULT Send(HWND bar, const Message& m, PBRANGE* record) {
        *record = {-1, -1};
        // The marker becomes the address of the caller's record. The record starts at -1, -1, so a
        // message that fills nothing leaves the same values for every bar, and a bar that wrongly
        // fills it, or fails to, stands out.
        return SendMessageA(bar, m.message, m.wParam, m.lParam == kRangeRecord ? (LPARAM)record : m.lParam);
    }
    // The bar as it is on screen, after it painted what was pending.
    static void Screen(HWND bar, Dib& shown) {
        // Sends the pending WM_PAINT at once instead of leaving it to a message loop. The copy
        // then reads the screen, so the bar has to be visible and uncovered.
        UpdateWindow(bar);
        HDC dc = GetDC(bar);
        BitBlt(shown.dc, 0, 0, W, H, dc, 0, 0, SRCCOPY);
        ReleaseDC(bar, dc);
    }
    static int GreenColumns(const Dib& dib, int y) {
        int n = 0;
        for (int x = 0; x < W; ++x) n += IsGreen(dib.Pixel(x, y));
        return n;
    }
    // Pixels around the bar's centre that differ from the text drawn alone on
    // white, on the screen as well: GDI+ draws text on a window otherwise
    // than in a DIB.
    int TextDifference(const Dib& dib, const std::wstring& text) {
        HDC dc = GetDC(canvas);
        RECT all = {0, 0, W, H};
        // The canvas is used for every comparison, so the previous text has to be wiped first.
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        DrawReferenceText(dc, font, text.c_str(), W, H);
        Dib reference(W, H);
        BitBlt(reference.dc, 0, 0, W, H, dc, 0, 0, SRCCOPY);
        ReleaseDC(canvas, dc);
        int differing = 0;
        // Compares rows 2 to 21 and columns 40 to 159, which leaves the bar's edges out.
        for (int y = 2; y < H - 2; ++y)
            for (int x = W / 2 - 60; x < W / 2 + 60; ++x) differing += dib.Pixel(x, y) != reference.Pixel(x, y);
        return differing;
    }
    // Both skinned bars show what the stock bar holds.
    void ExpectPaintedAsStock(HWND stock, HWND look, HWND text, const std::string& where) {
        // Range and position come from the stock bar only. Asking the skinned bars would let a
        // wrong value confirm itself.
        PBRANGE range;
        SendMessageA(stock, PBM_GETRANGE, 0, (LPARAM)&range);
        int position = (int)SendMessageA(stock, PBM_GETPOS, 0, 0);
        Dib shown(W, H);
        Screen(look, shown);
        EXPECT_EQ(GreenColumns(shown, 4), FillColumns(range, position)) << where;
        // Far enough right of the centred text to hit plain bar: grey while the fill is short of
        // column 150, green once it has passed it.
        COLORREF track = shown.Pixel(150, 12);
        EXPECT_TRUE(track == RGB(0xC6, 0xC6, 0xC6) || IsGreen(track)) << where << ": the painted look";
        Screen(text, shown);
        std::wstring percent = PercentText(range, position);
        EXPECT_EQ(TextDifference(shown, percent), 0) << where << ": " << std::string(percent.begin(), percent.end());
    }
};

TEST_F(ProgressMessages, AnswersAndPaintsAsTheStockBarHoldsThem) {
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        HWND stock = NewBar(0, sequence.beforeTheSkin), look = NewBar(1, sequence.beforeTheSkin),
             text = NewBar(2, sequence.beforeTheSkin);
        TakeBoth(look, text);
        ExpectPaintedAsStock(stock, look, text, "once taken");
        std::vector<Message> messages = sequence.afterIt;
        messages.insert(messages.end(), std::begin(kQueries), std::end(kQueries));
        for (const Message& m : messages) {
            std::string where = Describe(m);
            // Reset after the previous comparison has painted what was pending, so the count
            // covers this message and the one update that ExpectPaintedAsStock forces.
            for (HWND bar : {look, text}) g_over[bar].paints = 0;
            PBRANGE stockRecord, record;
            LRESULT expected = Send(stock, m, &stockRecord);
            for (HWND bar : {look, text}) {
                EXPECT_EQ(Send(bar, m, &record), expected) << where;
                EXPECT_EQ(record.iLow, stockRecord.iLow) << where;
                EXPECT_EQ(record.iHigh, stockRecord.iHigh) << where;
            }
            ExpectPaintedAsStock(stock, look, text, where);
            for (HWND bar : {look, text}) EXPECT_LE(g_over[bar].paints, 1) << where << ": one paint for a change";
        }
        // Checked before the bars are destroyed. Afterwards their entries are gone, and [] would
        // make new ones whose zero counts pass whatever happened.
        for (HWND bar : {look, text}) {
            EXPECT_EQ(g_beneath[bar].paints, 0) << "the stock look never painted";
            EXPECT_EQ(g_beneath[bar].erases, 0) << "nor erased";
        }
        for (HWND bar : {stock, look, text}) DestroyWindow(bar);
    }
}

// NSIS moves the install page's bar from its install thread.
DWORD WINAPI InstallThread(void* bars) {
    // Points to the test's own array, stock bar first; it stays valid because the test waits for
    // the thread.
    HWND* bar = (HWND*)bars;
    // 25 positions, the last exactly 30000, which the test then expects to find.
    for (int position = 0; position <= 30000; position += 1250) {
        // The windows belong to the test thread, so each send blocks until that thread handles it.
        LRESULT stock = SendMessageA(bar[0], PBM_SETPOS, position, 0);
        for (int i = 1; i < 3; ++i)
            if (SendMessageA(bar[i], PBM_SETPOS, position, 0) != stock) return 1;
    }
    return 0;
}

TEST_F(ProgressMessages, PositionsFromTheInstallThread) {
    std::vector<Message> page = {{PBM_SETRANGE, 0, MAKELPARAM(0, 30000)}};
    HWND bars[3] = {NewBar(0, page), NewBar(1, page), NewBar(2, page)};
    TakeBoth(bars[1], bars[2]);
    // The test thread must keep handling sent messages while it waits, or both threads would block
    // each other. The wait answers WAIT_OBJECT_0 + 1 for messages and WAIT_OBJECT_0 when the
    // thread ends; 30 seconds without either also ends the loop.
    HANDLE thread = CreateThread(nullptr, 0, InstallThread, bars, 0, nullptr);
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpFor(0);
    // Starts at a value the thread never returns. If the wait timed out, the exit code is
    // STILL_ACTIVE, which fails the check too.
    DWORD answersAgreed = 99;
    GetExitCodeThread(thread, &answersAgreed);
    CloseHandle(thread);
    EXPECT_EQ(answersAgreed, 0u);
    ExpectPaintedAsStock(bars[0], bars[1], bars[2], "at the end");
    EXPECT_EQ(SendMessageA(bars[1], PBM_GETPOS, 0, 0), 30000);
}

TEST_F(ProgressMessages, SetPosRepaintsEvenWhenTheValueDidNotChange) {
    HWND bar = NewBar(0);
    Take(bar, "InitProgress");
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    UpdateWindow(bar);
    // Nothing is pending here, so the update region found after the second PBM_SETPOS can only
    // come from that message. Its answer, 50, is the previous position.
    EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE));
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 50, 0), 50);
    EXPECT_TRUE(GetUpdateRect(bar, nullptr, FALSE));
}

TEST_F(ProgressMessages, ReleasedBarKeepsWhatItShowed) {
    HWND bar = NewBar(0, {{PBM_SETRANGE, 0, MAKELPARAM(0, 30000)}});
    Take(bar, "InitProgress");
    SendMessageA(bar, PBM_SETPOS, 15000, 0);
    host.Call("DllUnInitalize");
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 30000);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 15000);
    // TearDown ends the run once more, so the calls have to pair up again.
    host.Call("DllInitalize");
}

TEST_F(ProgressMessages, DestroyedWhileItsPaintReadsTheStockBar) {
    for (UINT request : {(UINT)PBM_GETRANGE, (UINT)PBM_GETPOS}) {
        HWND bar = NewBar(0);
        PutSpy(g_beneath, BeneathProc, bar);
        Take(bar, "InitProgress");
        // Armed only after the bar is taken, so that a query made while taking it does not destroy
        // it early. The window then vanishes in the middle of its own paint.
        g_beneath[bar].destroyOn = request;
        InvalidateRect(bar, nullptr, FALSE);
        UpdateWindow(bar);
        // Also proves that the paint did send the request down to the stock bar; otherwise the
        // window would still exist. Whether the skin survived it shows in TearDown's fault count.
        EXPECT_FALSE(IsWindow(bar)) << request;
    }
}

TEST_F(ProgressMessages, SecondSkinKeepsTheDefaultLookAndImagesPaintOnAFreshBar) {
    WriteSolidBmp(dir.File("back.bmp"), 40, 10, RGB(255, 0, 0));
    WriteSolidBmp(dir.File("fill.bmp"), 40, 10, RGB(0, 0, 255));
    HWND bar = NewBar(0);
    Take(bar, "InitProgress");
    Take(bar, "SetProgressSkin", {dir.File("fill.bmp"), dir.File("back.bmp")});
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    Dib pixels(W, H);
    Screen(bar, pixels);
    // Half of 200 columns are green and the track is grey, so the images of the second export did
    // not replace the first look.
    EXPECT_EQ(GreenColumns(pixels, 4), 100);
    EXPECT_EQ(pixels.Pixel(150, 12), RGB(0xC6, 0xC6, 0xC6));

    DestroyWindow(bar);
    // A new window, because the old one keeps the look it was first given. Here the first image
    // paints the fill, blue at column 50, and the second the track, red at column 150.
    bar = NewBar(0);
    Take(bar, "SetProgressSkin", {dir.File("fill.bmp"), dir.File("back.bmp")});
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    Screen(bar, pixels);
    EXPECT_EQ(pixels.Pixel(150, 4), RGB(255, 0, 0));
    EXPECT_EQ(pixels.Pixel(50, 4), RGB(0, 0, 255));
}

}  // namespace
