/*
 * Loads pictures through GDI+ from files or from the module's resources, and draws them over a
 * window. DrawFileOverWindow loads, draws and disposes in one call, keeping nothing between
 * paints. LoadResourceImage instead hands out a ResourceImage that holds the picture together with
 * its stream.
 */
#include <new>
#include "core/ImageSource.h"
#include <string.h>
#include "plugin/Globals.h"

using namespace Gdiplus::DllExports;

GpImage* LoadFileImage(const PluginChar* path) {
#ifdef POMEREL_UNICODE
    // Already what GDI+ takes: any path loads, whatever the system code page.
    const WCHAR* wide = path;
#else
    WCHAR wide[1024];
    memset(wide, 0, sizeof(wide));
    // A path that does not fit is a file that cannot be loaded.
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, wide, 1024)) return nullptr;
#endif
    GpImage* image = nullptr;
    if (GdipLoadImageFromFile(wide, &image) != Gdiplus::Ok) return nullptr;
    return image;
}

void ImageSize(GpImage* image, UINT* width, UINT* height) {
    if (GdipGetImageWidth(image, width) != Gdiplus::Ok) *width = 0;
    if (GdipGetImageHeight(image, height) != Gdiplus::Ok) *height = 0;
}

void DrawImageOverWindow(HWND window, HDC dc, GpImage* image) {
    RECT outer;
    GetWindowRect(window, &outer);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) == Gdiplus::Ok) {
        // The size includes the window's frame, so `dc` should have its origin at the window's
        // corner, not the client area's.
        GdipDrawImageRectI(graphics, image, 0, 0, outer.right - outer.left, outer.bottom - outer.top);
        GdipDeleteGraphics(graphics);
    }
}

bool DrawFileOverWindow(HWND window, HDC dc, const PluginChar* path) {
    // Read again at every paint.
    GpImage* image = LoadFileImage(path);
    if (!image) return false;
    DrawImageOverWindow(window, dc, image);
    GdipDisposeImage(image);
    return true;
}

// The image goes first: GDI+ may still read from the stream for as long as the image exists.
ResourceImage::~ResourceImage() {
    if (image) GdipDisposeImage(image);
    if (stream) stream->Release();  // frees the memory block too
}

// Returns 0 with `out` untouched on failure; on 1 the caller owns the new object.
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
    // The stream needs a global memory block of its own, so the resource's bytes are copied into
    // one.
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, size);
    if (!block) {
        FreeResource(loaded);
        return 0;
    }
    memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    // TRUE makes the stream own the block. Only when this call fails must the block be freed by
    // hand; later exits just release the stream.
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
    // Undecodable data still counts as success, with a null `image`, so callers must check that
    // too.
    if (GdipLoadImageFromStream(stream, &result->image) != Gdiplus::Ok) result->image = nullptr;
    *out = result;
    FreeResource(loaded);
    return 1;
}
