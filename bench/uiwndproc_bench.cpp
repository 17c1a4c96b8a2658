// Cost of one message through the subclass procedure (lookup, virtual
// WindowProc, forward) against calling the previous procedure directly.
#include <windows.h>
#include <stdio.h>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"

namespace {

// Measures what the subclass procedure adds to a message, and whether that grows with the number
// of registered windows. Both sides end in a procedure that does no work, so the difference is the
// way there. main registers one real window plus filler handles, times both ways at each count,
// and compares the ratios at the smallest and largest count.
LRESULT CALLBACK Trivial(HWND, UINT message, WPARAM, LPARAM) { return message; }

struct ForwardingSkin : SkinWindow {
    ForwardingSkin() {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return Forward(message, wParam, lParam);
    }
};

double Now() {
    static LARGE_INTEGER frequency = {};
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / frequency.QuadPart;
}

const int kMessages = 200000;
// A volatile store has to be carried out, so the compiler cannot drop the results of the timed
// calls.
volatile LRESULT g_sink;

double NsPerMessage(bool throughSkin, HWND hwnd) {
    double best = 1e30;
    for (int round = 0; round < 7; ++round) {
        double start = Now();
        for (int i = 0; i < kMessages; ++i)
            g_sink = throughSkin ? UIWndProc(hwnd, WM_USER, i, 0) : CallWindowProcA(Trivial, hwnd, WM_USER, i, 0);
        double ns = (Now() - start) * 1e9 / kMessages;
        // Interruptions only add time, so the fastest of the seven rounds is the closest to the
        // true cost.
        if (ns < best) best = ns;
    }
    return best;
}

}  // namespace

int main() {
    HWND hwnd = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ForwardingSkin skin;
    skin.hwnd = hwnd;
    skin.prevWndProc = Trivial;
    // The cast to LONG can hold a procedure's address only in a 32-bit build.
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)UIWndProc);
    ForwardingSkin others;
    // Warm the caches and the registry's allocator before measuring.
    RegisterSkinWindow(hwnd, &skin);
    NsPerMessage(true, hwnd);
    NsPerMessage(false, hwnd);
    double firstRatio = 0;
    const int counts[] = {1, 100, 10000};
    for (int count : counts) {
        ClearRegistry();
        // The fillers start at 1, so this window and they make up the count. The odd multiplier,
        // wrapping at 32 bits, gives each i its own handle: 1 gives 2654435761, 2 gives
        // 1013904226.
        RegisterSkinWindow(hwnd, &skin);
        // Other skinned windows, spread around the measured handle's value.
        for (int i = 1; i < count; ++i)
            RegisterSkinWindow((HWND)(UINT_PTR)(i * 2654435761u), &others);
        double skinned = NsPerMessage(true, hwnd);
        double direct = NsPerMessage(false, hwnd);
        printf("BENCH\tone message through UIWndProc, %d windows registered\t%.1f\t%.1f\tns\n", count, skinned, direct);
        double ratio = skinned / direct;
        // The count of 1 has to come first in the list, as the last line compares with its ratio.
        if (count == 1) firstRatio = ratio;
        else if (count == 10000)
            printf("BENCH\tratio at 10000 windows against ratio at 1 (want < 1.2)\t%.3f\t%.3f\tx\n", ratio, firstRatio);
    }
    ClearRegistry();
    // Keeps the messages sent by DestroyWindow away from UIWndProc, now that the registry is
    // empty.
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)DefWindowProcA);
    DestroyWindow(hwnd);
    return 0;
}
