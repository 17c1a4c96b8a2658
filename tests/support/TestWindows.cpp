#include "support/TestWindows.h"

static LRESULT CALLBACK TopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeTopWindow(DWORD style, int x, int y, int width, int height, const char* title) {
    static ATOM atom = 0;
    if (!atom) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = TopProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
        wc.lpszClassName = "PomerelTestTop";
        atom = RegisterClassA(&wc);
    }
    return CreateWindowExA(0, "PomerelTestTop", title, style, x, y, width, height, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

HFONT TestFont() {
    static HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    return font;
}

HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int width, int height,
               int id) {
    HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                 (HMENU)(INT_PTR)id, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, (WPARAM)TestFont(), FALSE);
    return child;
}

HWND MakePageDialog(DLGPROC procedure, int x, int y, int width, int height) {
    struct {
        DLGTEMPLATE head;
        WORD menu, cls, title;
    } dialog = {};
    dialog.head.style = WS_POPUP | WS_VISIBLE;
    dialog.head.cx = 100;
    dialog.head.cy = 100;
    HWND page = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &dialog.head, nullptr, procedure, 0);
    SetWindowPos(page, HWND_TOP, x, y, width, height, SWP_SHOWWINDOW);
    return page;
}
