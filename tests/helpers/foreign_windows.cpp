// Windows of another process for the tests to name: a top-level window with
// a progress bar and statics in it, and a few more top-level windows. Writes
// their handles to OUTFILE (hex, one a line: the progress bar first, then
// the statics, then the top-level windows) once they exist, then keeps them,
// or with "shuffle" keeps moving them in the z-order and making and
// destroying windows beside them, until STOPFILE exists or SECONDS passed.
//   foreign_windows.exe OUTFILE STOPFILE [shuffle] [SECONDS]   (60 by default)
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

int wmain(int argc, WCHAR** argv) {
    if (argc < 3) return 2;
    // The progress bar's class.
    if (HMODULE controls = LoadLibraryW(L"comctl32.dll"))
        if (FARPROC init = GetProcAddress(controls, "InitCommonControls")) ((void(WINAPI*)())init)();
    bool shuffle = argc > 3 && !wcscmp(argv[3], L"shuffle");
    DWORD limit = (argc > 4 ? (DWORD)_wtoi(argv[4]) : 60) * 1000, start = GetTickCount();
    HWND top = CreateWindowExW(0, L"STATIC", L"foreign", WS_POPUP | WS_VISIBLE, 700, 500, 200, 150, nullptr,
                               nullptr, nullptr, nullptr);
    if (!top) return 3;
    const int kStatics = 6, kTops = 4;
    HWND bar = CreateWindowExW(0, L"msctls_progress32", L"", WS_CHILD | WS_VISIBLE, 5, 5, 150, 16, top, nullptr,
                               nullptr, nullptr);
    HWND statics[kStatics], tops[kTops];
    for (int i = 0; i < kStatics; ++i)
        statics[i] = CreateWindowExW(0, L"STATIC", L"text", WS_CHILD | WS_VISIBLE, 5, 25 + 15 * i, 100, 14, top,
                                     nullptr, nullptr, nullptr);
    for (int i = 0; i < kTops; ++i)
        tops[i] = CreateWindowExW(0, L"STATIC", L"foreign", WS_POPUP | WS_VISIBLE, 700 + 10 * i, 300, 40, 40,
                                  nullptr, nullptr, nullptr, nullptr);
    FILE* out = _wfopen(argv[1], L"w");
    if (!out) return 4;
    fprintf(out, "%lx\n", (unsigned long)(UINT_PTR)bar);
    for (HWND w : statics) fprintf(out, "%lx\n", (unsigned long)(UINT_PTR)w);
    for (HWND w : tops) fprintf(out, "%lx\n", (unsigned long)(UINT_PTR)w);
    fclose(out);
    unsigned turn = 0;
    const UINT kQuiet = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < limit) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        if (!shuffle) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            continue;
        }
        ++turn;
        SetWindowPos(statics[turn % kStatics], (turn & 1) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, kQuiet);
        SetWindowPos(tops[turn % kTops], (turn & 2) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, kQuiet);
        HWND brief = CreateWindowExW(0, L"STATIC", L"", (turn & 4) ? WS_POPUP : WS_CHILD, 0, 0, 5, 5,
                                     (turn & 4) ? nullptr : top, nullptr, nullptr, nullptr);
        if (brief) DestroyWindow(brief);
    }
    DestroyWindow(top);
    for (HWND w : tops) DestroyWindow(w);
    return 0;
}
