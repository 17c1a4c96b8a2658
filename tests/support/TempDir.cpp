/*
 * Gives a test a folder of its own and makes it the current one until the object is destroyed, so
 * relative file names land there. The current folder belongs to the whole process, so nested
 * objects must end in reverse order.
 */
#include "support/TempDir.h"
#include <windows.h>
#include <stdio.h>

TempDir::TempDir() {
    char cwd[1024], base[1024], name[1100];
    GetCurrentDirectoryA(sizeof(cwd), cwd);
    previous = cwd;
    GetTempPathA(sizeof(base), base);
    static int counter = 0;
    // The counter separates folders made within one clock tick. The temp path already ends in a
    // backslash.
    sprintf(name, "%spomerel-%lu-%lu-%d", base, GetCurrentProcessId(), GetTickCount(), ++counter);
    CreateDirectoryA(name, nullptr);
    path = name;
    SetCurrentDirectoryA(name);
}

TempDir::~TempDir() {
    // Windows does not remove a folder that is a process's current one, so it is left first.
    SetCurrentDirectoryA(previous.c_str());
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(File(found.cFileName).c_str());
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
}

std::string TempDir::Read(const char* name) const { return ReadFileBytes(File(name)); }
void TempDir::Write(const char* name, const std::string& bytes) const { WriteFileBytes(File(name), bytes); }

std::string ReadFileBytes(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    // A file that cannot be opened reads the same as an empty one.
    if (!f) return "";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}
