#include "core/ImageFile.h"
#include <string.h>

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
