// What the click hook costs: sent messages and a stock button's paints
// while it is set (why it is set only around a click), and one click of a
// button with its watch (the hook for the whole click: the notice names no
// skinned button here, so it stays set), each against the same without it.
#include <windows.h>
#include "bench/Compare.h"
#include "controls/ClickNotice.h"
#include "core/SkinWindow.h"

namespace {

LRESULT CALLBACK Answer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_USER ? 1 : DefWindowProcA(hwnd, message, wParam, lParam);
}

// As a button's watch asks: no skinned button here, so the hook stays set.
bool Noticed(HWND window) { return FindSkin(window) != nullptr; }

volatile LRESULT g_sink;
HWND g_parent, g_button;

void Sends() {
    for (int i = 0; i < 1000; ++i) g_sink = SendMessageA(g_parent, WM_USER, 0, 0);
}

void Clicks() {
    for (int i = 0; i < 20; ++i) SendMessageA(g_button, BM_CLICK, 0, 0);
}

void WatchedClicks() {
    for (int i = 0; i < 20; ++i) {
        WatchClicks(Noticed);
        SendMessageA(g_button, BM_CLICK, 0, 0);
        UnwatchClicks(GetCurrentThreadId());
    }
}

void Paints() {
    for (int i = 0; i < 50; ++i) {
        InvalidateRect(g_button, nullptr, FALSE);
        UpdateWindow(g_button);
    }
}

// The hook is set for the measured side's turn only (one set and one removal
// a turn, against a thousand messages or fifty paints).
template <void (*Work)()>
void Hooked() {
    WatchClicks(Noticed);
    Work();
    UnwatchClicks(GetCurrentThreadId());
}

}  // namespace

int main() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Answer;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PomerelHookBench";
    RegisterClassA(&wc);
    g_parent = CreateWindowA(wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
    g_button = CreateWindowA("BUTTON", "Next", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 26, g_parent,
                             nullptr, nullptr, nullptr);
    Compare("1000 sent messages, click hook set (vs none)", 5, Hooked<Sends>, Sends);
    Compare("50 stock button paints, click hook set (vs none)", 5, Hooked<Paints>, Paints);
    Compare("20 BM_CLICKs, each watched (vs none)", 5, WatchedClicks, Clicks);
    DestroyWindow(g_parent);
    return 0;
}
