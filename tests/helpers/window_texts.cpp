// Prints the texts of a dialog and of its controls as UTF-8 lines "id=text",
// read from another process with WM_GETTEXT in UTF-16: the message goes
// through the controls' window procedures, skin included, as their painting
// reads them.
//   window_texts.exe TITLE OUTFILE ID...
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static void WriteText(FILE* out, int id, HWND window) {
    WCHAR text[256] = {0};
    DWORD_PTR length = 0;
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXT, 256, (LPARAM)text, SMTO_ABORTIFHUNG, 5000, &length))
        lstrcpyW(text, L"<none>");
    char utf8[1024] = {0};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof(utf8), nullptr, nullptr);
    fprintf(out, "%d=%s\n", id, utf8);
}

int wmain(int argc, WCHAR** argv) {
    if (argc < 3) return 2;
    HWND dialog = FindWindowW(nullptr, argv[1]);
    if (!dialog) return 1;
    FILE* out = _wfopen(argv[2], L"wb");
    if (!out) return 3;
    WriteText(out, 0, dialog);
    for (int i = 3; i < argc; ++i) {
        int id = _wtoi(argv[i]);
        WriteText(out, id, GetDlgItem(dialog, id));
    }
    fclose(out);
    return 0;
}
