// Windows of another process (tests/helpers/foreign_windows.cpp) while the
// object lives: its progress bar, its statics, its top-level windows.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "support/TempDir.h"

class ForeignWindows {
public:
    // With `shuffle` the other process keeps moving its windows in the
    // z-order and making and destroying windows beside them.
    ForeignWindows(const TempDir& dir, bool shuffle);
    ~ForeignWindows();
    ForeignWindows(const ForeignWindows&) = delete;
    ForeignWindows& operator=(const ForeignWindows&) = delete;
    bool Ready() const { return bar && statics.size() == 6 && tops.size() == 4; }

    HWND bar = nullptr;
    std::vector<HWND> statics, tops;

private:
    bool Read(const std::string& list);
    std::string stop;
    PROCESS_INFORMATION process;
};
