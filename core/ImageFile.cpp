#include "core/ImageFile.h"
#include <string.h>

using namespace Gdiplus::DllExports;

bool WidePath(const PluginChar* path, WCHAR wide[1024]) {
#ifdef POMEREL_UNICODE
    // Already what GDI+ takes: any path loads, whatever the system code page.
    if (lstrlenW(path) >= 1024) return false;
    lstrcpyW(wide, path);
    return true;
#else
    memset(wide, 0, 1024 * sizeof(WCHAR));
    return MultiByteToWideChar(CP_ACP, 0, path, -1, wide, 1024) != 0;
#endif
}

GpImage* LoadFileImage(const PluginChar* path) {
    WCHAR wide[1024];
    // A path that does not fit is a file that cannot be loaded.
    if (!WidePath(path, wide)) return nullptr;
    GpImage* image = nullptr;
    if (GdipLoadImageFromFile(wide, &image) != Gdiplus::Ok) return nullptr;
    return image;
}

void ImageSize(GpImage* image, UINT* width, UINT* height) {
    if (GdipGetImageWidth(image, width) != Gdiplus::Ok) *width = 0;
    if (GdipGetImageHeight(image, height) != Gdiplus::Ok) *height = 0;
}
