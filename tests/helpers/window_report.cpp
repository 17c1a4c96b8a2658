// Prints the visible windows under a top-level window as UTF-8 lines, one
// per window: depth, class, id, screen rectangle (of the top-level window:
// its client area), whether its text fits its client area in its own font,
// and its text. The first line is the stock
// face colour ("btnface=R,G,B"), the colour of an unpainted dialog.
//   window_report.exe TITLE_PREFIX OUTFILE [restore]
// The second line says whether the window is minimised ("iconic=1");
// "restore" restores it afterwards.
// Child controls are not X windows, so the tests read them here.
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

static FILE* g_out;
static HWND g_found;
static const WCHAR* g_prefix;

static BOOL CALLBACK FindTop(HWND window, LPARAM) {
    WCHAR title[256] = {0};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && !wcsncmp(title, g_prefix, wcslen(g_prefix))) {
        RECT r;
        GetWindowRect(window, &r);
        // The main window, not a message dialog of the same name.
        if (r.right - r.left != 335 || r.bottom - r.top != 191) {
            g_found = window;
            return FALSE;
        }
    }
    return TRUE;
}

// Whether a line of the font fits a one-line text box.
static int LineFits(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    HFONT font = (HFONT)SendMessageW(window, WM_GETFONT, 0, 0);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    if (old) SelectObject(dc, old);
    ReleaseDC(window, dc);
    return (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) || metrics.tmHeight <= client.bottom;
}

// Whether the text, drawn as the control draws it, fits the client area.
static int TextFits(HWND window, const WCHAR* text, const WCHAR* cls) {
    const WCHAR* c = text;
    while (*c == L' ') ++c;
    if (!*c) return 1;  // nothing shows, nothing is cut
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    HFONT font = (HFONT)SendMessageW(window, WM_GETFONT, 0, 0);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT need = {0, 0, client.right, 0};
    LONG style = GetWindowLongW(window, GWL_STYLE);
    UINT flags = DT_CALCRECT | ((style & SS_NOPREFIX) && !wcscmp(cls, L"Static") ? DT_NOPREFIX : 0);
    int button = !_wcsicmp(cls, L"Button");
    if (button) {
        // A push button's caption is one line; a check box's leaves room for the box.
        flags |= DT_SINGLELINE;
        need.right = 0;
    } else {
        flags |= DT_WORDBREAK;
    }
    DrawTextW(dc, text, -1, &need, flags);
    if (old) SelectObject(dc, old);
    ReleaseDC(window, dc);
    int typeBits = style & 0x0F;
    int room = client.right - (button && typeBits != BS_PUSHBUTTON && typeBits != BS_DEFPUSHBUTTON ? 16 : 0);
    return need.bottom - need.top <= client.bottom && need.right - need.left <= room;
}

static void Report(HWND window, int depth) {
    WCHAR cls[64] = {0}, text[1024] = {0};
    GetClassNameW(window, cls, 64);
    GetWindowTextW(window, text, 1024);
    for (WCHAR* c = text; *c; ++c)
        if (*c == L'\r' || *c == L'\n') *c = L' ';
    RECT r;
    if (depth) {
        GetWindowRect(window, &r);
    } else {
        GetClientRect(window, &r);
        MapWindowPoints(window, nullptr, (POINT*)&r, 2);
    }
    int fits = !wcscmp(cls, L"Edit")                             ? LineFits(window)
               : wcscmp(cls, L"Static") && _wcsicmp(cls, L"Button") ? 1
                                                                    : TextFits(window, text, cls);
    char utf8[3072] = {0}, clsUtf8[128] = {0};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof(utf8), nullptr, nullptr);
    WideCharToMultiByte(CP_UTF8, 0, cls, -1, clsUtf8, sizeof(clsUtf8), nullptr, nullptr);
    fprintf(g_out, "%d %s %d %ld %ld %ld %ld %d %s\n", depth, clsUtf8, GetDlgCtrlID(window), r.left, r.top, r.right,
            r.bottom, fits, utf8);
}

static void Walk(HWND parent, int depth) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        Report(child, depth);
        Walk(child, depth + 1);
    }
}

int wmain(int argc, WCHAR** argv) {
    if (argc < 3) return 2;
    g_prefix = argv[1];
    EnumWindows(FindTop, 0);
    if (!g_found) return 1;
    g_out = _wfopen(argv[2], L"wb");
    if (!g_out) return 3;
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    fprintf(g_out, "btnface=%d,%d,%d\n", GetRValue(face), GetGValue(face), GetBValue(face));
    fprintf(g_out, "iconic=%d\n", IsIconic(g_found) ? 1 : 0);
    Report(g_found, 0);
    Walk(g_found, 1);
    fclose(g_out);
    if (argc > 3 && !wcscmp(argv[3], L"restore")) {
        ShowWindow(g_found, SW_RESTORE);
        SetForegroundWindow(g_found);
    }
    return 0;
}
