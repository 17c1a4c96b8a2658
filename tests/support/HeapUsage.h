// Bytes in use in all heaps of this process (GetProcessMemoryInfo's private
// usage is always 0 under Wine).
#pragma once
#include <stddef.h>

size_t HeapBytesInUse();
