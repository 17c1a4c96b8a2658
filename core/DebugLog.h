#pragma once

// Appends one 8-bit text to "dumpfile.txt" in the current directory.
void DebugLog(const char* text);
