/*
 * Reopens the log for each text, dropping it when opening fails.
 */
#include <stdio.h>
#include <string.h>
#include "core/DebugLog.h"

void DebugLog(const char* text) {
    FILE* file = fopen("dumpfile.txt", "a+");
    if (!file) return;
    fwrite(text, 1, strlen(text), file);
    fclose(file);
}
