// The two sides of a benchmark timed in the same run.
#pragma once
#include <windows.h>
#include <stdio.h>

// Microseconds per call, the best of several rounds, the two sides taking
// turns so that both see the same load.
template <class A, class B>
void Compare(const char* name, int calls, A measured, B baseline) {
    double best[2] = {1e30, 1e30};
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (int round = 0; round < 7; ++round) {
        for (int side = 0; side < 2; ++side) {
            LARGE_INTEGER t0, t1;
            QueryPerformanceCounter(&t0);
            for (int i = 0; i < calls; ++i) side ? baseline() : measured();
            QueryPerformanceCounter(&t1);
            double us = (t1.QuadPart - t0.QuadPart) * 1e6 / frequency.QuadPart / calls;
            if (us < best[side]) best[side] = us;
        }
    }
    printf("BENCH\t%s\t%.3f\t%.3f\tus\n", name, best[0], best[1]);
}
