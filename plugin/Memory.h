// The DLL's allocator (operator new and delete).
#pragma once

// What the allocator holds for the whole process (the test builds' arena),
// given back at unload.
void ReleaseAllocator();
