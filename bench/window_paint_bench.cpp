// Skinned windows against the same windows unskinned, painted for real on
// the display (comctl32 6, as in an installer built with `XPStyle on`):
//   a 500 x 360 page (JPEG background, three buttons from a 5-frame PNG, a
//   link, the image-look bar), full repaint with all children;
//   a 1920 x 1080 background against a BitBlt of a same-sized memory bitmap,
//   and a 4000 x 3000 source on the same window against the 1920 x 1080 one,
//   with the private memory the large one takes;
//   a button's hover change (mouse in, mouse out), also with frames cut from
//   a 2000 x 1500 image and on a window painted from a JPEG; 1,000
//   PBM_SETPOS steps on the image-look bar; 50 and 500 buttons on one window.
// Beside each skinned paint the same paint decoding its image at every paint
// (as before images were kept) is measured against the same baseline.
// Every timed step ends with a zero-timeout message wait, which makes Wine
// copy what was painted to the X server, and every measured paint is checked
// by reading a pixel back.
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "controls/SkinBackground.h"
#include "controls/SkinButton.h"
#include "controls/SkinLink.h"
#include "controls/SkinProgress.h"
#include "core/Picture.h"
#include "bench/WindowSteps.h"
#include "support/GdiplusSession.h"
#include "support/HeapUsage.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

typedef std::function<void()> Step;

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return t.QuadPart * 1000.0 / f.QuadPart;
}

// The same step with every paint decoding its image anew.
Step Uncached(const Step& step) {
    return [step] {
        g_uncachedPaint = true;
        step();
        g_uncachedPaint = false;
    };
}
const char* const kUncached = " [uncached: decoded at every paint]";

struct Side {
    const char* label;  // null for the baseline
    Step step;
};

// Median ms per step of each side, the sides taking turns in every round so
// that all see the same load. Prints one line per side against the last.
void Compare(const char* name, const std::vector<Side>& sides, int rounds, int perRound) {
    std::vector<std::vector<double>> times(sides.size());
    for (const Side& side : sides) side.step();
    for (int r = 0; r < rounds; ++r)
        for (size_t s = 0; s < sides.size(); ++s) {
            double t = Now();
            for (int i = 0; i < perRound; ++i) sides[s].step();
            times[s].push_back((Now() - t) / perRound);
        }
    std::vector<double> medians;
    for (std::vector<double>& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    for (size_t s = 0; s + 1 < sides.size(); ++s)
        printf("BENCH\t%s%s\t%.4f\t%.4f\tms\n", name, sides[s].label, medians[s], medians.back());
    fflush(stdout);
}

// The step painted: a pixel of the window, filled with a colour no image
// here has, is something else afterwards.
void CheckPainted(const char* name, HWND window, int x, int y, const Step& step) {
    const COLORREF sentinel = RGB(1, 254, 3);
    FillClient(window, sentinel);
    step();
    HDC dc = GetDC(window);
    COLORREF seen = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    printf("CHECK\t%s\t%s\n", name, seen != sentinel && seen != CLR_INVALID ? "painted" : "NOT PAINTED");
    fflush(stdout);
}

struct Files {
    TempDir dir;
    std::string page, screen, huge, sprite, largeSprite, track, fill;
    Files() {
        page = dir.File("page.jpg");
        screen = dir.File("screen.jpg");
        huge = dir.File("huge.jpg");
        sprite = dir.File("button.png");
        largeSprite = dir.File("large-button.png");
        track = dir.File("track.png");
        fill = dir.File("fill.png");
        WriteDetailedJpeg(page, 500, 360);
        WriteDetailedJpeg(screen, 1920, 1080);
        WriteDetailedJpeg(huge, 4000, 3000);
        WriteSpritePng(sprite, 75, 23);
        WriteSpritePng(largeSprite, 2000, 300);
        WriteGradientPng(track, 200, 18, RGB(200, 200, 210), RGB(240, 240, 250));
        WriteGradientPng(fill, 200, 18, RGB(40, 150, 40), RGB(120, 220, 90));
    }
};

HWND SkinnedButton(HWND parent, const std::string& sprite, int x, int y, int id = 100) {
    HWND window = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, x, y, 75, 23, id);
    SkinButton* button = new SkinButton();
    if (!button->SetSkinFromFile(window, sprite.c_str())) delete button;
    return window;
}

HWND ImageBar(HWND parent, const Files& files, int x, int y, int w, int h) {
    HWND window = MakeChild(parent, PROGRESS_CLASSA, "", 0, x, y, w, h, 200);
    SkinProgress* bar = new SkinProgress();
    if (!bar->AttachImages(window, files.track.c_str(), files.fill.c_str())) delete bar;
    return window;
}

// The page: three buttons, a link, the bar, skinned or stock.
HWND Page(const Files& files, bool skinned) {
    HWND page = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 500, 360);
    if (skinned) {
        SkinBackground* skin = new SkinBackground();
        if (!skin->Attach(page, files.page.c_str())) delete skin;
    }
    for (int i = 0; i < 3; ++i) {
        if (skinned) SkinnedButton(page, files.sprite, 245 + 85 * i, 325, 1 + i);
        else MakeChild(page, "BUTTON", "Next >", BS_PUSHBUTTON, 245 + 85 * i, 325, 75, 23, 1 + i);
    }
    HWND link = MakeChild(page, "STATIC", "Visit the web site", SS_NOTIFY, 20, 330, 150, 16, 10);
    if (skinned) {
        SkinLink* skin = new SkinLink();
        if (!skin->Attach(link, nullptr, 0)) delete skin;
    }
    HWND bar = skinned ? ImageBar(page, files, 20, 290, 460, 18) : MakeChild(page, PROGRESS_CLASSA, "", 0, 20, 290, 460, 18);
    SendMessageA(bar, PBM_SETRANGE32, 0, 100);
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    Settle();
    return page;
}

void PageCase(const Files& files) {
    HWND skinned = Page(files, true), stock = Page(files, false);
    ShowWindow(stock, SW_HIDE);
    CheckPainted("page", skinned, 5, 5, [&] { Repaint(skinned); });
    CheckPainted("page, uncached", skinned, 5, 5, Uncached([&] { Repaint(skinned); }));
    auto show = [](HWND on, HWND off) {
        ShowWindow(off, SW_HIDE);
        ShowWindow(on, SW_SHOWNA);
    };
    Step skinnedStep = [&] { show(skinned, stock); Repaint(skinned); };
    Compare("500x360 page, full repaint with children (vs the same page unskinned)",
            {{"", skinnedStep}, {kUncached, Uncached(skinnedStep)}, {nullptr, [&] { show(stock, skinned); Repaint(stock); }}},
            15, 10);
    DestroyWindow(skinned);
    DestroyWindow(stock);
}

// A window that paints a kept memory bitmap: the floor of any background.
LRESULT CALLBACK BlitProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static HDC memory = nullptr;
    if (message == WM_CREATE) {
        HDC screen = GetDC(nullptr);
        memory = CreateCompatibleDC(screen);
        SelectObject(memory, CreateCompatibleBitmap(screen, 1920, 1080));
        PatBlt(memory, 0, 0, 1920, 1080, WHITENESS);
        ReleaseDC(nullptr, screen);
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        BitBlt(dc, 0, 0, 1920, 1080, memory, 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND BlitWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BlitProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PomerelBenchBlit";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "PomerelBenchBlit", "", WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080, nullptr, nullptr,
                           wc.hInstance, nullptr);
}

HWND Background(const std::string& path) {
    HWND window = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080);
    SkinBackground* skin = new SkinBackground();
    if (!skin->Attach(window, path.c_str())) delete skin;
    return window;
}

// Private bytes at their highest while a step runs, sampled by a second thread.
struct PeakSampler {
    volatile LONG stop = 0;
    size_t peak = 0;
    HANDLE thread = nullptr;
    static DWORD WINAPI Run(void* self) {
        PeakSampler* s = (PeakSampler*)self;
        while (!s->stop) {
            size_t now = PrivateBytes();
            if (now > s->peak) s->peak = now;
            Sleep(0);
        }
        return 0;
    }
    size_t During(const Step& step) {
        stop = 0;
        peak = PrivateBytes();
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        step();
        stop = 1;
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        size_t now = PrivateBytes();
        return now > peak ? now : peak;
    }
};

double Mb(size_t bytes) { return bytes / (1024.0 * 1024.0); }

void BackgroundCases(const Files& files) {
    HWND blit = BlitWindow();
    HWND screen = Background(files.screen);
    CheckPainted("1920x1080 background", screen, 960, 540, [&] { Repaint(screen); });
    CheckPainted("1920x1080 background, uncached", screen, 960, 540, Uncached([&] { Repaint(screen); }));
    Compare("1920x1080 JPEG background, repaint (vs BitBlt of a memory bitmap)",
            {{"", [&] { Repaint(screen); }}, {kUncached, Uncached([&] { Repaint(screen); })},
             {nullptr, [&] { Repaint(blit); }}},
            15, 10);

    size_t before = PrivateBytes();
    HWND huge = Background(files.huge);
    PeakSampler sampler;
    size_t firstPeak = sampler.During([&] { Repaint(huge); });
    size_t afterFirst = PrivateBytes();
    size_t repaintPeak = sampler.During([&] { Repaint(huge); });
    size_t afterRepaint = PrivateBytes();
    size_t blitBefore = PrivateBytes();
    size_t blitPeak = sampler.During([&] { Repaint(blit); });
    size_t uncachedPeak = sampler.During(Uncached([&] { Repaint(huge); }));
    printf("BENCH\tprivate memory after the 4000x3000 background's first paint (vs before the window)\t%.1f\t%.1f\tMB\n",
           Mb(afterFirst), Mb(before));
    printf("BENCH\tprivate memory at its peak during that first paint (vs before the window)\t%.1f\t%.1f\tMB\n",
           Mb(firstPeak), Mb(before));
    printf("BENCH\tprivate memory at its peak during a repaint (vs after the first paint)\t%.1f\t%.1f\tMB\n",
           Mb(repaintPeak), Mb(afterFirst));
    printf("BENCH\tprivate memory after that repaint (vs after the first paint)\t%.1f\t%.1f\tMB\n", Mb(afterRepaint),
           Mb(afterFirst));
    printf("BENCH\t  what a repaint of the BitBlt window adds at its peak (vs before it)\t%.1f\t%.1f\tMB\n",
           Mb(blitPeak), Mb(blitBefore));
    printf("BENCH\tprivate memory at its peak during a repaint%s (vs after the first paint)\t%.1f\t%.1f\tMB\n",
           kUncached, Mb(uncachedPeak), Mb(afterFirst));
    CheckPainted("4000x3000 background", huge, 960, 540, [&] { Repaint(huge); });
    CheckPainted("4000x3000 background, uncached", huge, 960, 540, Uncached([&] { Repaint(huge); }));
    Compare("4000x3000 JPEG on the 1920x1080 window, repaint (vs the 1920x1080 JPEG)",
            {{"", [&] { Repaint(huge); }}, {nullptr, [&] { Repaint(screen); }}}, 15, 10);
    Compare("4000x3000 JPEG on the 1920x1080 window, repaint (vs BitBlt of a memory bitmap)",
            {{"", [&] { Repaint(huge); }}, {kUncached, Uncached([&] { Repaint(huge); })},
             {nullptr, [&] { Repaint(blit); }}},
            5, 2);
    DestroyWindow(huge);
    DestroyWindow(screen);
    DestroyWindow(blit);
}

// With `page`, the skinned button stands on a window painted from that JPEG:
// its frame's soft edges are drawn over the page's art at every paint.
void HoverCase(const std::string& sprite, const char* name, const std::string& page = std::string()) {
    HWND skinnedWindow = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 60);
    HWND stockWindow = MakeTopWindow(WS_POPUP | WS_VISIBLE, 300, 0, 200, 60);
    if (!page.empty()) {
        SkinBackground* skin = new SkinBackground();
        if (!skin->Attach(skinnedWindow, page.c_str())) delete skin;
    }
    HWND skinned = SkinnedButton(skinnedWindow, sprite, 20, 20);
    HWND stock = MakeChild(stockWindow, "BUTTON", "Next >", BS_PUSHBUTTON, 20, 20, 75, 23);
    Settle();
    // The real pointer rests on the button, so that no leave notification
    // comes between the steps.
    auto hover = [](HWND button) {
        SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
        UpdateWindow(button);
        SendMessageA(button, WM_MOUSELEAVE, 0, 0);
        UpdateWindow(button);
        Settle();
    };
    auto on = [](HWND button) {
        POINT p = {37, 11};
        ClientToScreen(button, &p);
        SetCursorPos(p.x, p.y);
    };
    on(skinned);
    CheckPainted(name, skinned, 3, 11, [&] { hover(skinned); });
    CheckPainted((std::string(name) + ", uncached").c_str(), skinned, 3, 11, Uncached([&] { hover(skinned); }));
    Step skinnedStep = [&] { on(skinned); hover(skinned); };
    Compare(name, {{"", skinnedStep}, {kUncached, Uncached(skinnedStep)}, {nullptr, [&] { on(stock); hover(stock); }}},
            15, 20);
    DestroyWindow(skinnedWindow);
    DestroyWindow(stockWindow);
}

void ProgressCase(const Files& files) {
    HWND skinnedWindow = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 500, 60);
    HWND stockWindow = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 100, 500, 60);
    HWND skinned = ImageBar(skinnedWindow, files, 20, 20, 400, 18);
    HWND stock = MakeChild(stockWindow, PROGRESS_CLASSA, "", 0, 20, 20, 400, 18);
    for (HWND bar : {skinned, stock}) SendMessageA(bar, PBM_SETRANGE32, 0, 30000);
    Settle();
    // As the installer drives its bar: a step after every instruction.
    auto steps = [](HWND bar) {
        for (int i = 1; i <= 1000; ++i) {
            SendMessageA(bar, PBM_SETPOS, i * 30, 0);
            UpdateWindow(bar);
            Settle();
        }
    };
    CheckPainted("image-look bar", skinned, 200, 9, [&] { steps(skinned); });
    CheckPainted("image-look bar, uncached", skinned, 200, 9, Uncached([&] { steps(skinned); }));
    Compare("1,000 PBM_SETPOS steps, image-look bar (vs the stock bar)",
            {{"", [&] { steps(skinned); }}, {kUncached, Uncached([&] { steps(skinned); })},
             {nullptr, [&] { steps(stock); }}},
            5, 1);
    DestroyWindow(skinnedWindow);
    DestroyWindow(stockWindow);
}

void ManyButtonsCase(const Files& files, int count) {
    HWND skinned = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1920, 520);
    HWND stock = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 540, 1920, 520);
    for (int i = 0; i < count; ++i) {
        int x = 4 + (i % 25) * 76, y = 4 + (i / 25) * 25;
        SkinnedButton(skinned, files.sprite, x, y, 100 + i);
        MakeChild(stock, "BUTTON", "Next >", BS_PUSHBUTTON, x, y, 75, 23, 100 + i);
    }
    Settle();
    char name[96];
    wsprintfA(name, "%d buttons on one window, repaint (vs the same unskinned)", count);
    CheckPainted(name, skinned, 7, 15, [&] { Repaint(skinned); });
    std::vector<Side> sides = {{"", [&] { Repaint(skinned); }}, {nullptr, [&] { Repaint(stock); }}};
    // 500 decodes a repaint would take minutes: the uncached side only for 50.
    if (count <= 100) {
        CheckPainted((std::string(name) + ", uncached").c_str(), skinned, 7, 15, Uncached([&] { Repaint(skinned); }));
        sides.insert(sides.begin() + 1, {kUncached, Uncached([&] { Repaint(skinned); })});
    }
    Compare(name, sides, 9, count > 100 ? 2 : 10);
    DestroyWindow(skinned);
    DestroyWindow(stock);
}

}  // namespace

int main() {
    GdiplusSession gdiplus;
    ThemedControls themed;
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    Files files;
    SetCursorPos(0, 1079);
    PageCase(files);
    BackgroundCases(files);
    HoverCase(files.sprite, "button hover change, in and out (vs the stock button)");
    HoverCase(files.largeSprite, "button hover change, frames cut from 2000x1500 (vs the stock button)");
    HoverCase(files.sprite, "button hover change on a window painted from a JPEG (vs the stock button)", files.page);
    ProgressCase(files);
    ManyButtonsCase(files, 50);
    ManyButtonsCase(files, 500);
    return 0;
}
