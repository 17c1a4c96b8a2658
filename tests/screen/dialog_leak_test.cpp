// A hundred dialogs in a row leave the GDI objects and the heap where they were.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include "support/ImageFiles.h"
#include "support/DialogWatcher.h"
#include "support/GdiCount.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"

namespace {

size_t HeapBusyBytes() {
    HANDLE heap = GetProcessHeap();
    size_t total = 0;
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    HeapUnlock(heap);
    return total;
}

// Answers every dialog of one thread until told to stop, alternating the
// two buttons, and notes the GDI count while a dialog is open.
struct Answerer {
    DWORD threadId = GetCurrentThreadId();
    volatile LONG stop = 0;
    volatile LONG answered = 0;
    int gdiWhileOpen = 0;
    HANDLE thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    ~Answerer() {
        stop = 1;
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    static DWORD WINAPI Run(void* p) {
        Answerer* a = (Answerer*)p;
        while (!a->stop) {
            HWND d = FindThreadDialog(a->threadId);
            if (!d) {
                Sleep(2);
                continue;
            }
            a->gdiWhileOpen = GdiObjectCount();
            PostMessageA(d, WM_COMMAND, a->answered % 2 ? 1008 : 1007, 0);
            while (IsWindow(d)) Sleep(2);
            InterlockedIncrement(&a->answered);
        }
        return 0;
    }
};

TEST(DialogLeak, AHundredDialogsLeaveGdiObjectsAndHeapFlat) {
    TempDir dir;
    std::string background = dir.File("bg.bmp");
    WriteSolidBmp(background, 335, 191, RGB(90, 120, 150));
    PluginHost host;
    host.Call("DllInitalize");
    const char* exports[] = {"ShowVersionDlg", "ShowRuningDlg", "ShowDiskSpaceDlg", "ShowWarningDlg"};
    Answerer answerer;
    auto cycle = [&](int i) {
        host.Args({background, "Title", "Message", "Detail"});
        host.Call(exports[i % 4]);
        host.ClearStack();
    };
    for (int i = 0; i < 20; ++i) cycle(i);  // warm-up: first-use caches of Wine and GDI+
    // Two batches of 52 (every export 13 times), each measured: a leak per
    // dialog grows both; Wine now and then makes one lasting block of its own
    // (a 385 KB block and a GDI object, seen in either batch or before them),
    // which grows one.
    int gdi[3];
    size_t heap[3];
    gdi[0] = GdiObjectCount();
    heap[0] = HeapBusyBytes();
    for (int batch = 1; batch <= 2; ++batch) {
        for (int i = 0; i < 52; ++i) cycle(i);
        gdi[batch] = GdiObjectCount();
        heap[batch] = HeapBusyBytes();
    }
    printf("gdi %d -> %d -> %d, heap %zu -> %zu -> %zu bytes, while open %d\n", gdi[0], gdi[1], gdi[2], heap[0], heap[1], heap[2], answerer.gdiWhileOpen);
    WaitUntil([&] { return answerer.answered >= 124; });
    EXPECT_EQ(answerer.answered, 124);
    // The counter sees a dialog's objects: fonts, region, bitmaps.
    EXPECT_GT(answerer.gdiWhileOpen, gdi[0]);
    // Under load Wine's DC cache may still grow by a few entries; one leaked
    // object per dialog would be 52 more in each batch.
    EXPECT_LT(std::min(gdi[1] - gdi[0], gdi[2] - gdi[1]), 20);
    // One leaked skin object or registry entry per dialog would be several KB
    // in each batch.
    long heapGrowth = std::min((long)(heap[1] - heap[0]), (long)(heap[2] - heap[1]));
    EXPECT_LT(heapGrowth, 2048L) << heap[0] << " -> " << heap[1] << " -> " << heap[2];

    // The two measures do move with a deliberate leak of that size, each
    // measured alone, the vectors' own growth left out of the heap's.
    int gdiBeforeLeak = GdiObjectCount();
    std::vector<HGDIOBJ> fonts;
    for (int i = 0; i < 100; ++i) fonts.push_back(CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma"));
    EXPECT_EQ(GdiObjectCount(), gdiBeforeLeak + 100);
    std::vector<void*> blocks;
    blocks.reserve(100);
    size_t heapBeforeLeak = HeapBusyBytes();
    for (int i = 0; i < 100; ++i) blocks.push_back(HeapAlloc(GetProcessHeap(), 0, 24));
    EXPECT_GE((long)(HeapBusyBytes() - heapBeforeLeak), 2400L);
    for (HGDIOBJ f : fonts) DeleteObject(f);
    for (void* b : blocks) HeapFree(GetProcessHeap(), 0, b);
    host.Call("DllUnInitalize");
}

}  // namespace
