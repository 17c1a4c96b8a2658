// Prints where a dialog and its controls are, read from another process:
// "0=X Y W H" for the dialog in screen coordinates, then "ID=X Y W H" for
// each control relative to the dialog's corner, "region=L T R B" for the box
// of the window's region, "dpi=N" for the screen, and
// "focus=ID default=ID" for the dialog's thread.
//   window_rects.exe TITLE OUTFILE ID...
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

int wmain(int argc, WCHAR** argv) {
    if (argc < 3) return 2;
    HWND dialog = FindWindowW(nullptr, argv[1]);
    if (!dialog) return 1;
    FILE* out = _wfopen(argv[2], L"wb");
    if (!out) return 3;
    RECT d;
    GetWindowRect(dialog, &d);
    fprintf(out, "0=%ld %ld %ld %ld\n", d.left, d.top, d.right - d.left, d.bottom - d.top);
    for (int i = 3; i < argc; ++i) {
        int id = _wtoi(argv[i]);
        HWND control = GetDlgItem(dialog, id);
        RECT c = {0, 0, 0, 0};
        GetWindowRect(control, &c);
        fprintf(out, "%d=%ld %ld %ld %ld\n", id, c.left - d.left, c.top - d.top, c.right - c.left, c.bottom - c.top);
    }
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    RECT box = {0, 0, 0, 0};
    if (GetWindowRgn(dialog, region) != ERROR) GetRgnBox(region, &box);
    DeleteObject(region);
    fprintf(out, "region=%ld %ld %ld %ld\n", box.left, box.top, box.right, box.bottom);
    HDC screen = GetDC(nullptr);
    fprintf(out, "dpi=%d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    GUITHREADINFO info = {sizeof(info)};
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    DWORD_PTR defId = 0;
    SendMessageTimeoutW(dialog, DM_GETDEFID, 0, 0, SMTO_ABORTIFHUNG, 5000, &defId);
    fprintf(out, "focus=%d default=%d\n", info.hwndFocus ? GetDlgCtrlID(info.hwndFocus) : 0,
            HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : 0);
    fclose(out);
    return 0;
}
