// Prints a file's version resource as UTF-8 lines "name=value": the fixed
// file and product versions, then the string values of its first language.
//   file_version.exe FILE OUTFILE
#include <windows.h>
#include <stdio.h>

// Copies version data out of an executable's resource into a text file that a test can read. wmain
// loads the whole version block into one heap buffer, prints the numeric versions and the file
// type, then lets WriteString look up each named string under the first language. The lookups
// return pointers into that buffer, so it has to outlive the last of them. A string the resource
// lacks still gets its line, with nothing after the equals sign.
static void WriteString(FILE* out, void* data, const WCHAR* block, const WCHAR* name) {
    WCHAR query[128];
    wsprintfW(query, L"\\StringFileInfo\\%s\\%s", block, name);
    WCHAR* value = nullptr;
    UINT length = 0;
    char utf8[512] = {0};
    if (VerQueryValueW(data, query, (void**)&value, &length) && value)
        WideCharToMultiByte(CP_UTF8, 0, value, -1, utf8, sizeof(utf8), nullptr, nullptr);
    char key[64] = {0};
    WideCharToMultiByte(CP_UTF8, 0, name, -1, key, sizeof(key), nullptr, nullptr);
    fprintf(out, "%s=%s\n", key, utf8);
}

int wmain(int argc, WCHAR** argv) {
    if (argc < 3) return 2;
    DWORD handle = 0, size = GetFileVersionInfoSizeW(argv[1], &handle);
    if (!size) return 1;
    void* data = HeapAlloc(GetProcessHeap(), 0, size);
    if (!data || !GetFileVersionInfoW(argv[1], 0, size, data)) return 1;
    FILE* out = _wfopen(argv[2], L"wb");
    if (!out) return 3;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // Each version is four 16-bit parts packed in two DWORDs, high word first: an MS value of
    // 0x00010002 prints as 1.2.
    if (VerQueryValueW(data, L"\\", (void**)&fixed, &length) && fixed) {
        fprintf(out, "fixed.file=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
        fprintf(out, "fixed.product=%u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
                LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                LOWORD(fixed->dwProductVersionLS));
        fprintf(out, "fixed.type=%lu\n", fixed->dwFileType);
    }
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    // One entry is two WORDs, hence the 4 bytes. The block name is both in hex, four digits each:
    // language 0x0409 with code page 0x04b0 gives 040904b0.
    if (VerQueryValueW(data, L"\\VarFileInfo\\Translation", (void**)&translation, &length) && length >= 4) {
        WCHAR block[16];
        wsprintfW(block, L"%04x%04x", translation->language, translation->codePage);
        static const WCHAR* const names[] = {L"FileVersion", L"ProductVersion", L"ProductName",
                                             L"FileDescription", L"OriginalFilename", L"LegalCopyright"};
        for (const WCHAR* name : names) WriteString(out, data, block, name);
    }
    fclose(out);
    return 0;
}
