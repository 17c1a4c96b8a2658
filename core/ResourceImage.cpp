/*
 * Copies an embedded resource into a memory stream and has GDI+ decode it from there. Each failure
 * on the way undoes what was acquired so far, and the destructor takes the finished pair apart.
 */
#include <new>
#include "core/ResourceImage.h"
#include <string.h>
#include "plugin/Globals.h"

using namespace Gdiplus::DllExports;

ResourceImage::~ResourceImage() {
    // The image goes before the stream, since GDI+ may read from the stream for as long as the
    // image lives.
    if (image) GdipDisposeImage(image);
    if (stream) stream->Release();  // frees the memory block too
}

int LoadResourceImage(int id, const char* type, ResourceImage** out) {
    HRSRC resource = FindResourceA(g_moduleInstance, MAKEINTRESOURCEA(id), type);
    if (!resource) return 0;
    DWORD size = SizeofResource(g_moduleInstance, resource);
    HGLOBAL loaded = LoadResource(g_moduleInstance, resource);
    if (!loaded) return 0;
    const void* bytes = LockResource(loaded);
    if (!bytes) {
        FreeResource(loaded);
        return 0;
    }
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, size);
    if (!block) {
        FreeResource(loaded);
        return 0;
    }
    memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    // Success passes the block to the stream (TRUE): before that GlobalFree must release it,
    // afterwards the stream's Release does.
    if (CreateStreamOnHGlobal(block, TRUE, &stream) != S_OK) {
        GlobalFree(block);
        FreeResource(loaded);
        return 0;
    }
    ResourceImage* result = new (std::nothrow) ResourceImage;
    if (!result) {
        stream->Release();
        FreeResource(loaded);
        return 0;
    }
    result->stream = stream;
    result->image = nullptr;
    // A failed decode still ends in 1, so callers must check `image` for null.
    if (GdipLoadImageFromStream(stream, &result->image) != Gdiplus::Ok) result->image = nullptr;
    *out = result;
    FreeResource(loaded);
    return 1;
}
