#include "core/Picture.h"
#include <string.h>
#include "core/ImageFile.h"
#include "core/BuiltInArt.h"
#include "core/ScreenDpi.h"
#include "core/WindowDpi.h"

using namespace Gdiplus::DllExports;

bool g_uncachedPaint = false;

void PictureDraw::Look(UINT, UINT, int look[2]) const { look[0] = look[1] = 0; }

namespace {

// The file's full path, the store's key: a relative path names the file it
// names now. False for a path that does not fit.
bool FullPath(const PluginChar* path, WCHAR full[1024]) {
    WCHAR wide[1024];
    if (!WidePath(path, wide)) return false;
    DWORD length = GetFullPathNameW(wide, 1024, full, nullptr);
    // GetFullPathNameW returns 0 on failure and the size it needs when the buffer is too small, so
    // 1023 characters is the longest path accepted.
    return length && length < 1024;
}

}  // namespace

Picture::Picture(KeptPicture& kept_, const PictureSource& source, int width, int height, const PictureDraw& draw_)
    : kept(kept_), draw(draw_), ready(false), direct(false), fresh(nullptr) {
    scale.percent = 100;
    scale.dpi = WindowDpi(source.window);
    if (!g_uncachedPaint) {
        Keep(source, width, height);
        return;
    }
    WCHAR full[1024];
    ArtChoice art;
    if (source.path) {
        if (FullPath(source.path, full) && ChooseArt(full, scale.dpi, &art) &&
            GdipLoadImageFromFile(art.path, &fresh) == Gdiplus::Ok)
            scale.percent = art.percent;
        else
            fresh = nullptr;
    } else {
        scale.percent = SpritePercent(scale.dpi);
        fresh = (Gdiplus::GpImage*)DrawBuiltInSprite(source.builtInSprite, scale.percent);
    }
    ready = fresh != nullptr;
}

Picture::~Picture() {
    if (fresh) GdipDisposeImage(fresh);
}

void Picture::Keep(const PictureSource& source, int width, int height) {
    PictureKey key;
    memset(&key, 0, sizeof(key));
    WCHAR full[1024];
    ArtChoice art;
    if (source.path) {
        // Missing now: the picture goes, and the control shows its missing-image look.
        if (!FullPath(source.path, full) || !ChooseArtAgain(full, scale.dpi, &kept.art, &art)) {
            kept.surface.Drop();
            kept.held = false;
            return;
        }
        key.stamp = art.stamp;
        scale.percent = art.percent;
    } else {
        scale.percent = SpritePercent(scale.dpi);
        key.sprite = (UINT)(source.builtInSprite | scale.percent << 16);
    }
    key.width = width;
    key.height = height;
    key.dpi = ScreenDpi();
    key.scale = scale;
    const PictureKey& old = kept.key;
    bool sameFile = source.path ? kept.file.Names(art.path) : true;
    if (kept.held && sameFile && old.sprite == key.sprite && SameStamp(old.stamp, key.stamp) && old.width == width &&
        old.height == height && old.dpi == key.dpi && old.scale.percent == scale.percent &&
        old.scale.dpi == scale.dpi) {
        draw.Look(old.imageWidth, old.imageHeight, key.look);
        if (memcmp(key.look, old.look, sizeof(key.look)) == 0) {
            ready = true;
            return;
        }
    }
    kept.held = false;
    // Without memory for the path the picture is drawn anew at every paint.
    bool named = !source.path || kept.file.Set(art.path);
    bool taken = source.path ? hold.TakeFile(art.path, key.stamp)
                             : hold.TakeBuiltInArt(source.builtInSprite, scale.percent);
    if (!taken || !hold.Image()) {
        kept.surface.Drop();
        return;
    }
    // What was decoded, which may be newer than what was checked.
    if (source.path) key.stamp = hold.Stamp();
    key.imageWidth = hold.Width();
    key.imageHeight = hold.Height();
    draw.Look(key.imageWidth, key.imageHeight, key.look);
    ready = true;
    HDC dc = kept.surface.Begin(width, height);
    if (!dc) {
        // Nothing to draw on a window without an area; without memory for
        // the surface, straight from the image at the paint.
        direct = width > 0 && height > 0;
        if (!direct) {
            kept.key = key;
            kept.held = named;
        }
        return;
    }
    {
        Locked locked(hold.DrawingLock());
        draw.Draw(dc, hold.Image(), key.imageWidth, key.imageHeight, scale);
    }
    kept.surface.End();
    kept.key = key;
    kept.held = named;
}

void Picture::Paint(HDC dc) const {
    if (!ready || !dc) return;
    if (fresh) {
        UINT w, h;
        ImageSize(fresh, &w, &h);
        draw.Draw(dc, fresh, w, h, scale);
    } else if (direct) {
        Locked locked(hold.DrawingLock());
        draw.Draw(dc, hold.Image(), hold.Width(), hold.Height(), scale);
    } else {
        kept.surface.Blit(dc);
    }
}
