#include "support/DialogAnswerer.h"

namespace {
DialogAnswerer* g_answerer = nullptr;  // one at a time

std::string WindowText(HWND window) {
    char text[1024] = {0};
    GetWindowTextA(window, text, sizeof(text));
    return std::string(text) + "|";
}
}

DialogAnswerer::DialogAnswerer(int command_) : command(command_), shown(0), hook(nullptr) {
    g_answerer = this;
    hook = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
    if (hook) UnhookWindowsHookEx(hook);
    g_answerer = nullptr;
}

LRESULT CALLBACK DialogAnswerer::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_answerer) {
        char cls[32] = {0};
        GetClassNameA((HWND)wParam, cls, sizeof(cls));
        if (!lstrcmpA(cls, "#32770")) {
            ++g_answerer->shown;
            HWND dialog = (HWND)wParam;
            g_answerer->texts = WindowText(dialog);
            for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                g_answerer->texts += WindowText(child);
            PostMessageA((HWND)wParam, WM_COMMAND, g_answerer->command, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
