#include "support/ForeignWindows.h"
#include <stdlib.h>
#include "support/WaitUntil.h"

ForeignWindows::ForeignWindows(const TempDir& dir, bool shuffle) : stop(dir.File("stop")), process{} {
    std::string list = dir.File("windows.txt");
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string folder(exe);
    folder.resize(folder.find_last_of('\\'));
    std::string line = "\"" + folder + "\\foreign_windows.exe\" \"" + list + "\" \"" + stop + "\" " +
                       (shuffle ? "shuffle" : "still");
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    STARTUPINFOA start = {sizeof(start)};
    if (!CreateProcessA(nullptr, text.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
        return;
    CloseHandle(process.hThread);
    WaitUntil([&] { return Read(list); }, 20000);
}

ForeignWindows::~ForeignWindows() {
    WriteFileBytes(stop, "");
    if (!process.hProcess) return;
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
}

// Whole once all 11 lines are there.
bool ForeignWindows::Read(const std::string& list) {
    std::string text = ReadFileBytes(list);
    std::vector<HWND> all;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        all.push_back((HWND)(UINT_PTR)strtoul(text.substr(at, end - at).c_str(), nullptr, 16));
    if (all.size() != 11) return false;
    bar = all[0];
    statics.assign(all.begin() + 1, all.begin() + 7);
    tops.assign(all.begin() + 7, all.end());
    return true;
}
