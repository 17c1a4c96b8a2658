// A control's picture, drawn from a decoded image into a kept surface and
// blitted from there while its file, its target size, the DPI and its look
// stay the same.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "core/ImageStore.h"
#include "core/ScaledArt.h"
#include "core/Surface.h"
#include "plugin/Stack.h"

// What the chosen image was made for and where it is shown.
struct ArtScale {
    int percent;  // 100 for the named file, 150 or 200 for its @ files; a sprite's own
    int dpi;      // the window's
};

// How a control draws one picture from its image. The same calls make the
// kept surface and, in the uncached paint, draw straight on the paint.
class PictureDraw {
public:
    // What besides the image and the target size the picture depends on (a
    // frame, a width), for an image of this size.
    virtual void Look(UINT imageWidth, UINT imageHeight, int look[2]) const;
    // From (0, 0) of a target of the picture's size.
    virtual void Draw(HDC dc, Gdiplus::GpImage* image, UINT imageWidth, UINT imageHeight,
                      const ArtScale& scale) const = 0;
};

// A file named by the script (or, by the window's scale, one of its @ files),
// or one of the plug-in's own sprites (core/BuiltInArt.h) when `path` is null.
struct PictureSource {
    const PluginChar* path;
    int builtInSprite;
    HWND window;  // whose DPI chooses the art
};

// What a surface was drawn for.
struct PictureKey {
    UINT sprite;  // the sprite and its scale; 0 for a file, named by KeptPicture::file
    FileStamp stamp;
    int width, height, dpi;
    ArtScale scale;
    int look[2];
    UINT imageWidth, imageHeight;
};

// A surface and what it holds.
struct KeptPicture {
    KeptPicture() : held(false) {}
    Surface surface;
    PictureKey key;
    bool held;
    PathCopy file;  // the full path of the file drawn
    ArtMemo art;    // which of the named file and its @ files was drawn
};

// When set, every paint decodes its image anew and draws it straight on the
// paint, as before images were kept: the reference that tests and benchmarks
// compare the kept paint with. The plug-in never sets it.
extern bool g_uncachedPaint;

// One picture ready to paint, made before the paint begins: from the kept
// surface when it still holds this picture, else drawn into it anew from the
// store's image (or, without memory for a surface, straight from the image
// at the paint).
class Picture {
public:
    Picture(KeptPicture& kept, const PictureSource& source, int width, int height, const PictureDraw& draw);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // False when the image cannot be loaded: nothing is painted.
    bool Ready() const { return ready; }
    void Paint(HDC dc) const;
    // Known to hide all it is painted over: a kept picture without alpha.
    // False when it has alpha, is missing, or is drawn from its image at the
    // paint.
    bool Opaque() const { return ready && !fresh && !direct && kept.surface.Covers(); }

private:
    KeptPicture& kept;
    const PictureDraw& draw;
    bool ready;
    bool direct;                  // drawn from `hold` at the paint
    ImageHold hold;               // when drawn straight from the store's image
    Gdiplus::GpImage* fresh;      // the uncached paint's own decode
    ArtScale scale;
    void Keep(const PictureSource& source, int width, int height);
};
