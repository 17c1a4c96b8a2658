/*
 * Finds a table through the 32-bit process environment block and counts entries whose byte 14 is
 * set, or returns -1 without a table.
 */
#include "support/GdiCount.h"
#include <windows.h>

int GdiObjectCount() {
    unsigned char* peb;
    __asm__ volatile("movl %%fs:0x30, %0" : "=r"(peb));
    unsigned char* table = *(unsigned char**)(peb + 0x94);
    if (!table) return -1;
    int live = 0;
    for (int i = 0; i < 0x10000; ++i)
        if (table[i * 24 + 14]) ++live;
    return live;
}
