// Texts, check boxes and radio buttons drawn over a painted page: after a
// relabel, a tick and untick, a disable and enable, hovers and presses, and
// Tab through them with the real keyboard, each shows exactly the pixels of
// its first paint again, with a focus rectangle only where the focus is. The
// image check boxes and radio buttons behave as stock ones under the same
// real keys and clicks.
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>
#include <algorithm>
#include <map>
#include <vector>
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/Xdo.h"

namespace {

const int kPageW = 320, kPageH = 240;
const int kFrame = 16;

// The page: every pixel its own colour, so a piece from the wrong place shows.
COLORREF PagePixel(int x, int y) { return RGB(40 + x * 200 / kPageW, 30 + y * 180 / kPageH, 140 - x * 60 / kPageW); }

COLORREF FrameColor(int frame) {
    static const COLORREF colors[12] = {RGB(200, 0, 0),   RGB(0, 160, 0),   RGB(0, 0, 180),  RGB(120, 120, 0),
                                        RGB(0, 110, 110), RGB(110, 0, 110), RGB(250, 130, 0), RGB(0, 250, 130),
                                        RGB(130, 0, 250), RGB(90, 60, 30),  RGB(30, 90, 60),  RGB(60, 30, 90)};
    return colors[frame];
}

// A strip of `count` frames of 16 x 16: a solid square of the frame's colour
// in the middle, a ring at half alpha, the corners fully transparent.
void WriteStrip(const std::string& path, int count) {
    std::vector<DWORD> pixels(kFrame * kFrame * count);
    for (int f = 0; f < count; ++f)
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) {
                int edge = std::min(std::min(x, y), std::min(kFrame - 1 - x, kFrame - 1 - y));
                COLORREF c = FrameColor(f);
                DWORD alpha = edge < 2 ? 0 : edge < 4 ? 0x80 : 0xFF;
                pixels[(f * kFrame + y) * kFrame + x] =
                    alpha << 24 | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
            }
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::DllExports::GdipCreateBitmapFromScan0(kFrame, kFrame * count, kFrame * 4, PixelFormat32bppARGB,
                                                   (BYTE*)pixels.data(), &bitmap);
    ASSERT_NE(bitmap, nullptr);
    // The PNG encoder.
    const CLSID png = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    std::wstring wide(path.begin(), path.end());
    EXPECT_EQ(Gdiplus::DllExports::GdipSaveImageToFile(bitmap, wide.c_str(), &png, nullptr), Gdiplus::Ok);
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
}

std::map<int, int> g_clicks;  // BN_CLICKED by control id
bool g_destroyOnClick = false;  // as a click handler that leaves the page

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        ++g_clicks[LOWORD(wParam)];
        if (g_destroyOnClick) DestroyWindow((HWND)lParam);
    }
    return message == WM_INITDIALOG;
}


// Keys for `page`, dispatched as a dialog's message loop does (Tab, arrows
// and mnemonics), until xdotool is done and the last key's release has come.
void DialogKeys(HWND page, const std::string& keys) {
    HANDLE process = XdoAsync("key " + keys);
    bool done = process == nullptr, released = false;
    DWORD limit = GetTickCount() + 5000;
    while (!(done && released) && (int)(limit - GetTickCount()) > 0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) released = true;
            if (IsDialogMessageA(page, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (!done && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) done = true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    if (process) CloseHandle(process);
    PumpFor(100);
}

// A control's client area as the screen shows it.
struct Shot {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    COLORREF At(int x, int y) const {
        DWORD v = pixels[y * width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    int Differing(const Shot& other) const {
        if (other.pixels.size() != pixels.size()) return -1;
        int n = 0;
        for (size_t i = 0; i < pixels.size(); ++i) n += (pixels[i] & 0xFFFFFF) != (other.pixels[i] & 0xFFFFFF);
        return n;
    }
};

Shot Take(HWND window) {
    PumpFor(30);
    Shot shot;
    RECT r;
    GetClientRect(window, &r);
    shot.width = r.right;
    shot.height = r.bottom;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(info.bmiHeader), r.right, -r.bottom, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HDC dc = GetDC(window);
    BitBlt(memory, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    GdiFlush();
    shot.pixels.assign((DWORD*)bits, (DWORD*)bits + r.right * r.bottom);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return shot;
}

// The page's pixel under a control's client point.
COLORREF Beneath(HWND control, int x, int y) {
    POINT p = {x, y};
    MapWindowPoints(control, GetParent(control), &p, 1);
    return PagePixel(p.x, p.y);
}

enum Id { kText = 101, kCheck, kTri, kRadio1, kRadio2, kImageCheck, kImageRadio, kOk };

// A painted page with a text, a check box, a three-state box and a radio
// pair; with `skin`, the text and the first check box and radio drawn over
// the page, and an image check box and radio button beside them. Without,
// the same controls stock: the reference for behaviour.
struct Page {
    GdiplusSession gdiplus;
    TempDir dir;
    PluginHost host;
    HWND page;
    std::map<int, HWND> controls;
    std::map<int, std::string> answers;

    explicit Page(bool skin, bool images) {
        dir.Write("page.bmp", BmpBytes(kPageW, kPageH, PagePixel));
        WriteStrip(dir.File("check.png"), 8);
        WriteStrip(dir.File("tri.png"), 12);
        host.Call("DllInitalize");
        page = MakePageDialog(PageProc, 120, 80, kPageW, kPageH);
        host.Args({HandleText(page), dir.File("page.bmp")});
        host.Call("InitBkSkin", page);
        host.Pop();
        struct Control {
            int id;
            const char* cls;
            const char* text;
            DWORD style;
            int x, y, w, h;
        } made[] = {
            {kText, "STATIC", "50 MB", SS_LEFT, 10, 10, 120, 16},
            {kCheck, "BUTTON", "&Desktop icon", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 40, 130, 20},
            {kTri, "BUTTON", "&Tri state", BS_AUTO3STATE | WS_TABSTOP, 10, 70, 130, 20},
            {kRadio1, "BUTTON", "&One", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 100, 130, 20},
            {kRadio2, "BUTTON", "T&wo", BS_AUTORADIOBUTTON, 10, 130, 130, 20},
            {kImageCheck, "BUTTON", "&Image box", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 170, 40, 130, 20},
            {kImageRadio, "BUTTON", "I&mage radio", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 170, 100, 130, 20},
            {kOk, "BUTTON", "OK", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 220, 200, 80, 26},
        };
        for (const Control& s : made)
            controls[s.id] = MakeChild(page, s.cls, s.text, s.style, s.x, s.y, s.w, s.h, s.id);
        SendMessageA(controls[kRadio1], BM_SETCHECK, BST_CHECKED, 0);
        if (skin) {
            for (int id : {kText, kCheck, kRadio1, kRadio2}) {
                host.Args({HandleText(controls[id]), "FFFFFF"});
                host.Call("SetTransparent");
                answers[id] = host.Pop();
            }
        }
        if (skin || images) {
            // With `images`, the three-state box and radio pair too.
            std::vector<int> imaged = {kImageCheck, kImageRadio};
            if (images) imaged = {kCheck, kTri, kRadio1, kRadio2};
            for (int id : imaged) {
                host.Args({HandleText(controls[id]), dir.File(id == kTri ? "tri.png" : "check.png"), "#F0F0F0"});
                host.Call("SetCheckSkin");
                answers[id] = host.Pop();
            }
        }
        SetForegroundWindow(page);
        // A real click gives the page the X keyboard focus.
        POINT ok = WindowCentre(controls[kOk]);
        MoveMouse(ok.x, ok.y);
        MouseDown();
        MouseUp();
        MoveMouse(5, 5);
        SetFocus(controls[kOk]);
        PumpFor(100);
    }
    ~Page() {
        DestroyWindow(page);
        host.Call("DllUnInitalize");
    }
    HWND operator[](int id) { return controls[id]; }
};

// The frame an image control shows: the colour at its mark's middle, once it
// is `expected` (a hover ends when the system's leave tracking sees it) or
// after 3 s.
int ShownFrame(HWND control, int expected) {
    int shown = -1;
    for (DWORD limit = GetTickCount() + 3000;;) {
        Shot shot = Take(control);
        COLORREF c = shot.At(kFrame / 2, shot.height / 2);
        shown = -1;
        for (int f = 0; f < 12; ++f)
            if (c == FrameColor(f)) shown = f;
        if (shown == expected || (int)(limit - GetTickCount()) <= 0) return shown;
        PumpFor(50);
    }
}

const int kShown[] = {kText, kCheck, kRadio1, kRadio2, kImageCheck, kImageRadio};

TEST(TransparentControls, EveryChangeUndoneShowsTheFirstPaintAgain) {
    Page p(true, false);
    for (auto& a : p.answers) EXPECT_EQ(a.second, "sucess") << "control " << a.first;
    EXPECT_EQ(p.host.Depth(), 0u);
    std::map<int, Shot> first;
    for (int id : kShown) first[id] = Take(p[id]);

    // Drawn over the page: where no ink is, the page itself; the text in white.
    Shot& text = first[kText];
    EXPECT_EQ(text.At(text.width - 1, text.height - 1), Beneath(p[kText], text.width - 1, text.height - 1));
    int white = 0;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) white += text.At(x, y) == RGB(255, 255, 255);
    EXPECT_GT(white, 10) << "the text in the author's colour";
    // The image mark: a transparent corner shows the page, the middle its frame.
    Shot& box = first[kImageCheck];
    int top = (box.height - kFrame) / 2;
    EXPECT_EQ(box.At(0, top), Beneath(p[kImageCheck], 0, top));
    EXPECT_EQ(box.At(kFrame / 2, box.height / 2), FrameColor(0));
    COLORREF ring = box.At(2, box.height / 2), under = Beneath(p[kImageCheck], 2, box.height / 2);
    EXPECT_LE(abs(GetRValue(ring) - (GetRValue(under) + 200) / 2), 2) << "the ring at half alpha over the page";

    auto expectAsFirst = [&](const char* after) {
        for (int id : kShown) EXPECT_EQ(Take(p[id]).Differing(first[id]), 0) << "control " << id << " after " << after;
    };
    auto expectChanged = [&](int id, const char* what) {
        EXPECT_GT(Take(p[id]).Differing(first[id]), 0) << "control " << id << " shows " << what;
    };

    for (int round = 0; round < 5; ++round) {
        SetWindowTextA(p[kText], "56 GB");
        expectChanged(kText, "its new text");
        SetWindowTextA(p[kText], "50 MB");
        SetWindowTextA(p[kCheck], "Start menu");
        SetWindowTextA(p[kCheck], "&Desktop icon");
        expectAsFirst("a relabel");
    }
    for (int id : {kCheck, kImageCheck}) {
        SendMessageA(p[id], BM_SETCHECK, BST_CHECKED, 0);
        expectChanged(id, "its tick");
        SendMessageA(p[id], BM_SETCHECK, BST_UNCHECKED, 0);
        expectAsFirst("a tick and untick");
        EnableWindow(p[id], FALSE);
        expectChanged(id, "its disabled look");
        EnableWindow(p[id], TRUE);
        expectAsFirst("a disable and enable");
        SendMessageA(p[id], BM_SETSTATE, TRUE, 0);
        expectChanged(id, "its pressed look");
        SendMessageA(p[id], BM_SETSTATE, FALSE, 0);
        expectAsFirst("a press");
    }
    // The real mouse over the image box and away, five times, each time to
    // another point: Wine sends no move to where its cursor last was inside
    // its windows.
    for (int round = 0; round < 5; ++round) {
        POINT c = WindowCentre(p[kImageCheck]);
        MoveMouse(c.x + round, c.y);
        EXPECT_EQ(ShownFrame(p[kImageCheck], 1), 1) << "hover";
        MoveMouse(5, 5);
        EXPECT_EQ(ShownFrame(p[kImageCheck], 0), 0) << "left";
    }
    expectAsFirst("five hovers");
    // A click elsewhere in the group and back: both radios repaint.
    SendMessageA(p[kRadio2], BM_CLICK, 0, 0);
    expectChanged(kRadio1, "its untick");
    expectChanged(kRadio2, "its tick");
    SendMessageA(p[kRadio1], BM_CLICK, 0, 0);
    SetFocus(p[kOk]);
    expectAsFirst("a click in the radio group and back");
    EXPECT_EQ(SendMessageA(p[kRadio1], BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST(TransparentControls, TabThroughShowsTheFocusRectangleOnlyWhereTheFocusIs) {
    Page p(true, false);
    std::map<int, Shot> first;
    for (int id : kShown) first[id] = Take(p[id]);
    // From OK, Tab wraps to the check box, then the three-state box, the radio
    // group, the image box, the image radio and OK again; Down and Up move
    // within the radio group.
    struct Step {
        const char* keys;
        int focused;
        int radioChecked;
    } steps[] = {{"Tab", kCheck, kRadio1},       {"Tab", kTri, kRadio1},          {"Tab", kRadio1, kRadio1},
                 {"Down", kRadio2, kRadio2},     {"Up", kRadio1, kRadio1},        {"Tab", kImageCheck, kRadio1},
                 {"Tab", kImageRadio, kRadio1},  {"Tab", kOk, kRadio1}};
    for (const Step& step : steps) {
        DialogKeys(p.page, step.keys);
        ASSERT_EQ(GetDlgCtrlID(GetFocus()), step.focused) << "after " << step.keys;
        EXPECT_EQ(SendMessageA(p[step.radioChecked], BM_GETCHECK, 0, 0), BST_CHECKED);
        for (int id : kShown) {
            bool changed = id == step.focused || ((id == kRadio1 || id == kRadio2) && step.radioChecked != kRadio1);
            int differing = Take(p[id]).Differing(first[id]);
            if (changed) EXPECT_GT(differing, 0) << "control " << id << " focused or ticked after " << step.keys;
            else EXPECT_EQ(differing, 0) << "control " << id << " without the focus after " << step.keys;
        }
        if (step.focused == kCheck) {
            // The focus rectangle is drawn beside the mark, around the text.
            Shot now = Take(p[kCheck]);
            for (int y = 0; y < now.height; ++y)
                for (int x = 0; x < 13; ++x) EXPECT_EQ(now.At(x, y), first[kCheck].At(x, y)) << x << "," << y;
        }
    }
    if (GetFocus() == p[kOk])
        for (int id : kShown) EXPECT_EQ(Take(p[id]).Differing(first[id]), 0) << "control " << id << " at the end";
}

// The state a test compares between stock and image controls.
std::string Observed(Page& p) {
    std::string s;
    for (int id : {kCheck, kTri, kRadio1, kRadio2}) {
        s += std::to_string(id) + ":" + std::to_string(SendMessageA(p[id], BM_GETCHECK, 0, 0)) + "/" +
             std::to_string(g_clicks[id]) + (GetFocus() == p[id] ? "*" : "") + " ";
    }
    return s;
}

TEST(TransparentControls, ImageControlsBehaveAsStockOnesUnderTheSameKeysAndClicks) {
    std::vector<std::string> traces[2];
    for (int images = 0; images < 2; ++images) {
        SCOPED_TRACE(images ? "image controls" : "stock controls");
        Page p(false, images != 0);
        for (auto& a : p.answers) EXPECT_EQ(a.second, "sucess") << "control " << a.first;
        g_clicks.clear();
        std::vector<std::string>& trace = traces[images];
        auto click = [&](int id) {
            POINT c = WindowCentre(p[id]);
            MoveMouse(c.x, c.y);
            MouseDown();
            MouseUp();
        };
        struct Frames {
            int id, frame;
        };
        // Each step, what it shows (frames of the image controls, the mouse on
        // the control clicked last).
        auto step = [&](const char* what, std::initializer_list<Frames> frames) {
            trace.push_back(std::string(what) + " " + Observed(p));
            if (images)
                for (const Frames& f : frames)
                    EXPECT_EQ(ShownFrame(p[f.id], f.frame), f.frame) << what << ", control " << f.id;
        };
        step("start", {{kCheck, 0}, {kTri, 0}, {kRadio1, 4}, {kRadio2, 0}});
        click(kCheck);
        step("click", {{kCheck, 5}});
        DialogKeys(p.page, "space");
        step("space", {{kCheck, 1}});
        click(kTri);
        step("tri click", {{kTri, 5}});
        click(kTri);
        step("tri click 2", {{kTri, 9}});
        click(kTri);
        step("tri click 3", {{kTri, 1}});
        MoveMouse(5, 5);
        DialogKeys(p.page, "alt+w");
        step("mnemonic", {{kTri, 0}, {kRadio1, 0}, {kRadio2, 4}});
        DialogKeys(p.page, "Up");
        step("up", {{kRadio1, 4}, {kRadio2, 0}});
        DialogKeys(p.page, "Down");
        step("down", {{kRadio1, 0}, {kRadio2, 4}});
        DialogKeys(p.page, "alt+d");
        step("check mnemonic", {{kCheck, 4}});
        SendMessageA(p[kCheck], BM_CLICK, 0, 0);
        PumpFor(100);
        step("BM_CLICK", {{kCheck, 0}});
        SendMessageA(p[kTri], BM_SETCHECK, BST_INDETERMINATE, 0);
        step("indeterminate", {{kTri, 8}});
        SendMessageA(p[kCheck], BM_SETCHECK, BST_CHECKED, 0);
        step("BM_SETCHECK", {{kCheck, 4}});
        EnableWindow(p[kCheck], FALSE);
        step("disabled", {{kCheck, 7}});
        DialogKeys(p.page, "alt+d");
        step("mnemonic of a disabled box", {{kCheck, 7}});
        EnableWindow(p[kCheck], TRUE);
        SetFocus(p[kTri]);
        DialogKeys(p.page, "space");
        step("space on the three-state box", {{kTri, 0}});
        DialogKeys(p.page, "Tab");
        step("tab", {});
    }
    ASSERT_EQ(traces[0].size(), traces[1].size());
    for (size_t i = 0; i < traces[0].size(); ++i) EXPECT_EQ(traces[1][i], traces[0][i]);
}

// A click handler that destroys the control it came from (a page change in
// OnClick): the skin is gone with its window, whichever way the click came.
TEST(TransparentControls, AControlDestroyedByItsOwnClickIsLeftAlone) {
    Page p(false, false);
    struct Way {
        const char* what;
        void (*click)(Page& p, HWND control);
    } ways[] = {
        {"BM_CLICK", [](Page&, HWND control) { SendMessageA(control, BM_CLICK, 0, 0); }},
        {"a real click",
         [](Page&, HWND control) {
             POINT c = WindowCentre(control);
             MoveMouse(c.x, c.y);
             MouseDown();
             MouseUp();
             MoveMouse(5, 5);
         }},
        {"Space",
         [](Page& p, HWND control) {
             SetFocus(control);
             DialogKeys(p.page, "space");
         }},
    };
    g_destroyOnClick = true;
    for (const Way& way : ways)
        for (const char* exportName : {"SetTransparent", "SetCheckSkin"})
            for (DWORD style : {(DWORD)BS_AUTOCHECKBOX, (DWORD)BS_AUTORADIOBUTTON}) {
                HWND control = MakeChild(p.page, "BUTTON", "&Gone", style | WS_TABSTOP, 170, 150, 130, 20, 150);
                std::vector<std::string> args = {HandleText(control), p.dir.File("check.png"), "FFFFFF"};
                if (!strcmp(exportName, "SetTransparent")) args.erase(args.begin() + 1);
                p.host.Args(args);
                p.host.Call(exportName);
                EXPECT_EQ(p.host.Pop(), "sucess");
                PumpFor(50);
                way.click(p, control);
                PumpFor(100);
                EXPECT_FALSE(IsWindow(control)) << way.what << " on " << exportName;
                if (IsWindow(control)) DestroyWindow(control);
            }
    g_destroyOnClick = false;
    EXPECT_EQ(p.dir.Read("dumpfile.txt"), "");
}

}  // namespace
