// Bytes in use in all heaps of this process (GetProcessMemoryInfo's private
// usage is always 0 under Wine).
#pragma once
#include <stddef.h>

size_t HeapBytesInUse();

// Committed private pages of this process, in bytes, counted with
// VirtualQuery (Wine's PrivateUsage counter reads 0). Heaps, DIB sections
// and decoded images all land here.
size_t PrivateBytes();
