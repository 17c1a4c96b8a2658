/*
 * Creates real Win32 windows, controls and dialogs for tests, and can switch new common controls
 * to the themed library. Each window belongs to the thread that calls the helper, so that thread
 * has to dispatch its messages. Nothing here destroys the windows; that is left to the caller.
 * Child controls share one cached font.
 */
#include "support/TestWindows.h"

static LRESULT CALLBACK TopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeTopWindow(DWORD style, int x, int y, int width, int height, const char* title) {
    // Kept between calls so the class is registered once per process. A failed registration leaves
    // it zero, and the next call tries again.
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
    // A negative height asks for character height, not cell height: 8 pt at 96 DPI is 8 * 96 / 72
    // = 10.67, rounded to 11 pixels.
    static HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    return font;
}

HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int width, int height,
               int id) {
    // For a child window the menu argument carries the control id.
    HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                 (HMENU)(INT_PTR)id, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, (WPARAM)TestFont(), FALSE);
    return child;
}

ThemedControls::ThemedControls() : context(INVALID_HANDLE_VALUE), cookie(0) {
    char path[MAX_PATH];
    int n = GetTempPathA(MAX_PATH, path);
    // The process id keeps test processes running in parallel from sharing one manifest file.
    wsprintfA(path + n, "pomerel-comctl6-%lu.manifest", GetCurrentProcessId());
    const char manifest[] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\"><dependency>"
        "<dependentAssembly><assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
        "version=\"6.0.0.0\" processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>"
        "</dependentAssembly></dependency></assembly>";
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written;
        // One byte less than the array, so the terminating zero stays out of the XML.
        WriteFile(file, manifest, sizeof(manifest) - 1, &written, nullptr);
        CloseHandle(file);
    }
    ACTCTXA description = {};
    description.cbSize = sizeof(description);
    description.lpSource = path;
    context = CreateActCtxA(&description);
    // The manifest is read while the context is created, so the file can go at once.
    DeleteFileA(path);
    if (context != INVALID_HANDLE_VALUE) ActivateActCtx(context, &cookie);
}

ThemedControls::~ThemedControls() {
    if (context == INVALID_HANDLE_VALUE) return;
    // Activation is a per-thread stack: destroy the object on the thread that made it, and nested
    // ones in reverse order.
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(context);
}

void FillClient(HWND window, COLORREF color) {
    HDC dc = GetDC(window);
    RECT r;
    GetClientRect(window, &r);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

HWND MakePageDialog(DLGPROC procedure, int x, int y, int width, int height) {
    // A dialog template is followed by its menu, class and title; a zero word for each means no
    // menu, the standard dialog class and an empty title.
    struct {
        DLGTEMPLATE head;
        WORD menu, cls, title;
    } dialog = {};
    dialog.head.style = WS_POPUP | WS_VISIBLE;
    dialog.head.cx = 100;
    dialog.head.cy = 100;
    HWND page = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &dialog.head, nullptr, procedure, 0);
    // The template's size is in dialog units, so the pixel rectangle is set here.
    SetWindowPos(page, HWND_TOP, x, y, width, height, SWP_SHOWWINDOW);
    return page;
}
