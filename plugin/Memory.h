// The DLL's allocator (operator new and delete).
#pragma once

// What the allocator holds for the whole process: taken at load, given back
// at unload.
void StartAllocator();
void ReleaseAllocator();
