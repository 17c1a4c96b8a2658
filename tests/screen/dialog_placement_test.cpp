// Centring on the primary screen, on a screen other than the test display:
// this program runs itself again inside a 1920 x 1080 Wine virtual desktop.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"

namespace {

const char* OutVariable = "POMEREL_PLACEMENT_OUT";

// Runs only when started by the test below, inside the virtual desktop.
TEST(DialogPlacement, DISABLED_ReportFromInsideTheDesktop) {
    const char* out = getenv(OutVariable);
    ASSERT_NE(out, nullptr);
    PluginHost host;
    host.Call("DllInitalize");
    host.Args({"Z:\\none.png", "Title", "Message", "Detail"});
    RECT r = {};
    DialogWatcher watcher([&](HWND d) {
        GetWindowRect(d, &r);
        PostMessageA(d, WM_COMMAND, 1007, 0);
    });
    host.Call("ShowVersionDlg");
    watcher.Join();
    FILE* f = fopen(out, "wb");
    ASSERT_NE(f, nullptr);
    fprintf(f, "%d %d %ld %ld %ld %ld %s\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), r.left,
            r.top, r.right - r.left, r.bottom - r.top, host.Pop().c_str());
    fclose(f);
    host.Call("DllUnInitalize");
}

TEST(DialogPlacement, CentredOnA1920By1080Screen) {
    TempDir dir;
    std::string out = dir.File("placement.txt");
    SetEnvironmentVariableA(OutVariable, out.c_str());
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = "explorer.exe /desktop=pomerel" + std::to_string(GetCurrentProcessId()) +
                          ",1920x1080 \"" + self +
                          "\" --gtest_also_run_disabled_tests --gtest_filter=DialogPlacement.DISABLED_*";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    std::string report;
    for (int i = 0; i < 300 && report.empty(); ++i) {
        Sleep(100);
        report = dir.Read("placement.txt");
    }
    // The desktop ends by itself once its program is gone; do not leave it behind.
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    SetEnvironmentVariableA(OutVariable, nullptr);
    EXPECT_EQ(report, "1920 1080 792 444 335 191 OK\n");
}

}  // namespace
