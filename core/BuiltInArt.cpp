#include "core/BuiltInArt.h"

using namespace Gdiplus::DllExports;

// The shapes are sampled 4 x 4 times in each pixel: smooth edges at every
// scale, the same on every system (not every GDI+ smooths its paths).
namespace {

typedef unsigned int Argb;
const Argb Opaque = 0xFF000000u;

enum Art { CloseArt, MinimiseArt, ButtonArt, WarningArt, ErrorArt };

// Art coordinates are pixel edges of the 100 % art.
struct Point {
    float x, y;
};

// Within `half` of the segment, between its ends (a line with flat ends).
bool OnSegment(Point p, Point a, Point b, float half) {
    float dx = b.x - a.x, dy = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    float length2 = dx * dx + dy * dy, along = px * dx + py * dy, across = px * dy - py * dx;
    return along >= 0 && along <= length2 && across * across <= half * half * length2;
}

// Within `half` of the segment, its ends round.
bool NearSegment(Point p, Point a, Point b, float half) {
    float dx = b.x - a.x, dy = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    float along = (px * dx + py * dy) / (dx * dx + dy * dy);
    along = along < 0 ? 0 : along > 1 ? 1 : along;
    px -= along * dx;
    py -= along * dy;
    return px * px + py * py <= half * half;
}

bool InRoundRect(Point p, float left, float top, float right, float bottom, float radius) {
    if (p.x < left || p.x > right || p.y < top || p.y > bottom) return false;
    float dx = p.x < left + radius ? left + radius - p.x : p.x > right - radius ? p.x - right + radius : 0;
    float dy = p.y < top + radius ? top + radius - p.y : p.y > bottom - radius ? p.y - bottom + radius : 0;
    return dx * dx + dy * dy <= radius * radius;
}

// From `from` at 0 to `to` at 256.
Argb Mix(Argb from, Argb to, int t) {
    Argb out = Opaque;
    for (int shift = 0; shift < 24; shift += 8) {
        int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        out |= (Argb)(a + (((b - a) * t + 128) >> 8)) << shift;
    }
    return out;
}

// Per frame (normal, hover, pressed, disabled, focused): the box's blue and
// its mark; the button's gradient from top to bottom and its border.
const Argb BoxColours[5][2] = {
    {0x2a6fc0, 0xffffff}, {0x3d86d8, 0xcfe6ff}, {0x1c4f8f, 0x7fb0e8}, {0x7f93aa, 0xc4ccd6}, {0x2a6fc0, 0xffffff}};
const Argb ButtonColours[5][3] = {{0x4f9be8, 0x1f5fae, 0x184a88},
                                  {0x78b6f2, 0x3d82cf, 0x2a64a8},
                                  {0x1f5fae, 0x4f9be8, 0x123a6c},
                                  {0xc8c8c8, 0x9a9a9a, 0x7a7a7a},
                                  {0x4f9be8, 0x1f5fae, 0x0b2f5c}};

const Point Triangle[3] = {{23, 2.5f}, {43.5f, 38.5f}, {2.5f, 38.5f}};

// The colour at a point of one frame of the art; 0 where there is none.
Argb ColourAt(Art art, int frame, Point p) {
    switch (art) {
    case CloseArt:
    case MinimiseArt: {
        bool mark = art == CloseArt ? OnSegment(p, {3.15f, 2.15f}, {8.85f, 7.85f}, 0.8f) ||
                                          OnSegment(p, {8.85f, 2.15f}, {3.15f, 7.85f}, 0.8f)
                                    : OnSegment(p, {3, 6.5f}, {9, 6.5f}, 0.8f);
        return Opaque | BoxColours[frame][mark];
    }
    case ButtonArt: {
        const Argb* c = ButtonColours[frame];
        // A 1-pixel border, rounded; beyond its corners the dialog's own
        // art shows, whatever its colours.
        if (InRoundRect(p, 1, 1, 84, 26, 3.5f)) {
            int t = (int)((p.y - 0.5f) * (256 / 26.f) + 0.5f);
            return Mix(c[0], c[1], t < 0 ? 0 : t > 256 ? 256 : t);
        }
        return InRoundRect(p, 0, 0, 85, 27, 4.5f) ? Opaque | c[2] : 0;
    }
    case WarningArt: {
        bool inside = true, edge = false;
        for (int i = 0; i < 3; ++i) {
            Point a = Triangle[i], b = Triangle[(i + 1) % 3];
            inside = inside && (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
            edge = edge || NearSegment(p, a, b, 0.75f);
        }
        if (edge) return Opaque | 0x9a7400;
        if (!inside) return 0;
        // The exclamation mark.
        bool mark = InRoundRect(p, 21, 13, 25, 29, 0) || InRoundRect(p, 21, 31, 25, 35, 0);
        return Opaque | (mark ? 0x3a3000 : 0xf5c400);
    }
    default: {
        float dx = p.x - 21.5f, dy = p.y - 22.5f, d2 = dx * dx + dy * dy;
        if (d2 > 20.75f * 20.75f) return 0;
        if (OnSegment(p, {13.5f, 14.5f}, {29.5f, 30.5f}, 2) || OnSegment(p, {29.5f, 14.5f}, {13.5f, 30.5f}, 2))
            return Opaque | 0xffffff;
        return Opaque | (d2 >= 19.25f * 19.25f ? 0x8c1010 : 0xd62020);
    }
    }
}

// Within a few steps of a gradient on every channel, alpha included.
bool Alike(Argb a, Argb b) {
    for (int shift = 0; shift < 32; shift += 8) {
        int d = (int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF);
        if (d < -3 || d > 3) return false;
    }
    return true;
}

// The corner samples first: when they are alike, no edge crosses the pixel
// (no shape is thinner than their spacing) and they stand for it.
const signed char SampleOrder[16] = {0, 3, 12, 15, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};

// One frame over width x height pixels (a row `stride` pixels apart), its
// edges blended with what is not the art as transparency.
void Render(Art art, int frame, Argb* out, int stride, int width, int height, float scaleX, float scaleY) {
    float stepX = 1 / scaleX, stepY = 1 / scaleY;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};  // samples of the art, and their colours
            Argb first = 0;
            bool alike = true;
            int n = 0;
            for (; n < 16 && (n != 4 || !alike); ++n) {
                int i = SampleOrder[n];
                Point p = {(x + (i % 4 + 0.5f) / 4) * stepX, (y + (i / 4 + 0.5f) / 4) * stepY};
                Argb c = ColourAt(art, frame, p);
                if (!n) first = c;
                alike = alike && Alike(c, first);
                if (!c) continue;
                sum[0] += 1;
                for (int k = 1; k < 4; ++k) sum[k] += (c >> (24 - 8 * k)) & 0xFF;
            }
            Argb pixel = 0;
            if (sum[0] > 0) {
                pixel = (Argb)((sum[0] * 255 + n / 2) / n) << 24;
                for (int k = 1; k < 4; ++k) pixel |= (Argb)((sum[k] + sum[0] / 2) / sum[0]) << (24 - 8 * k);
            }
            out[y * stride + x] = pixel;
        }
}

// `frames` frames of the art stacked, each width x height.
Gdiplus::GpBitmap* NewArt(Art art, int frames, int width, int height, float artWidth, float artHeight) {
    Gdiplus::GpBitmap* image = nullptr;
    if (width <= 0 || height <= 0 ||
        GdipCreateBitmapFromScan0(width, height * frames, 0, PixelFormat32bppARGB, nullptr, &image) != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Rect all = {0, 0, width, height * frames};
    Gdiplus::BitmapData data;
    if (GdipBitmapLockBits(image, &all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        GdipDisposeImage((Gdiplus::GpImage*)image);
        return nullptr;
    }
    for (int frame = 0; frame < frames; ++frame)
        Render(art, frame, (Argb*)((BYTE*)data.Scan0 + frame * height * data.Stride), data.Stride / 4, width, height,
               width / artWidth, height / artHeight);
    GdipBitmapUnlockBits(image, &data);
    return image;
}

}  // namespace

Gdiplus::GpBitmap* DrawBuiltInSprite(int id, int percent) {
    Art art = id == ButtonSprite ? ButtonArt : id == MinimiseSprite ? MinimiseArt : CloseArt;
    if (art == CloseArt && id != CloseSprite) return nullptr;
    int artWidth = art == ButtonArt ? 85 : 12, artHeight = art == ButtonArt ? 27 : 10;
    return NewArt(art, 5, (artWidth * percent + 50) / 100, (artHeight * percent + 50) / 100, (float)artWidth,
                  (float)artHeight);
}

Gdiplus::GpBitmap* DrawIconShape(DialogIconShape shape, int width, int height) {
    bool warning = shape == WarningShape;
    return NewArt(warning ? WarningArt : ErrorArt, 1, width, height, warning ? 45.f : 43.f, warning ? 40.f : 45.f);
}
