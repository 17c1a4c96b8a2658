// Returns once a file exists, or after a time limit: a pause of one
// instruction in an installer under test, which the test ends by making the
// file. Exit code 0 when the file came, 1 when the limit passed.
//   wait_file.exe FILE [SECONDS]   (120 by default)
#include <windows.h>
#include <stdlib.h>

int wmain(int argc, WCHAR** argv) {
    if (argc < 2) return 2;
    DWORD limit = (argc > 2 ? (DWORD)_wtoi(argv[2]) : 120) * 1000, start = GetTickCount();
    while (GetFileAttributesW(argv[1]) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount() - start > limit) return 1;
        Sleep(50);
    }
    return 0;
}
