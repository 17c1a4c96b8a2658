// The plug-in's own sprites and images from files named by the script.
#include <gtest/gtest.h>
#include "core/ImageFile.h"
#include "core/BuiltInArt.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using namespace Gdiplus::DllExports;

namespace {

struct ImageSource : ::testing::Test {
    GdiplusSession gdiplus;
};

void ImageSize(GpImage* image, UINT* width, UINT* height) {
    *width = *height = 0;
    GdipGetImageWidth(image, width);
    GdipGetImageHeight(image, height);
}

// The built-in sprites are drawn at the scale asked for: five frames of
// 12 x 10 (close, minimise) or 85 x 27 (button) at 100 %, in proportion above.
TEST_F(ImageSource, BuiltInSpritesAreDrawnWithTheirSizesAtEachScale) {
    struct Case {
        int id, percent;
        UINT width, height;
    } cases[] = {{CloseSprite, 100, 12, 50}, {MinimiseSprite, 100, 12, 50}, {ButtonSprite, 100, 85, 135},
                 {CloseSprite, 125, 15, 65}, {CloseSprite, 150, 18, 75}, {ButtonSprite, 150, 128, 205},
                 {MinimiseSprite, 200, 24, 100}, {ButtonSprite, 200, 170, 270}};
    for (const Case& c : cases) {
        Gdiplus::GpBitmap* sprite = DrawBuiltInSprite(c.id, c.percent);
        ASSERT_NE(sprite, nullptr) << c.id;
        UINT w, h;
        ImageSize((GpImage*)sprite, &w, &h);
        EXPECT_EQ(w, c.width) << c.id << " at " << c.percent;
        EXPECT_EQ(h, c.height) << c.id << " at " << c.percent;
        GdipDisposeImage((GpImage*)sprite);
    }
}

TEST_F(ImageSource, OnlyTheThreeSpritesAreBuiltIn) {
    for (int id : {103, 107, 110, 1112, 9999}) EXPECT_EQ(DrawBuiltInSprite(id, 100), nullptr) << id;
}

// Opaque everywhere: the disabled frame of the button grey, the others
// blue; the boxes' marks light on their blue.
TEST_F(ImageSource, BuiltInSpritesHaveTheirColours) {
    for (int percent : {100, 150, 200}) {
        SCOPED_TRACE(percent);
        Gdiplus::GpBitmap* button = DrawBuiltInSprite(ButtonSprite, percent);
        ASSERT_NE(button, nullptr);
        UINT w, h;
        ImageSize((GpImage*)button, &w, &h);
        UINT frame = h / 5;
        for (UINT f = 0; f < 5; ++f) {
            Gdiplus::ARGB middle = 0, corner = 0;
            GdipBitmapGetPixel(button, w / 2, f * frame + frame / 2, &middle);
            GdipBitmapGetPixel(button, 0, f * frame, &corner);
            EXPECT_EQ(middle >> 24, 0xFFu) << f;
            EXPECT_EQ(corner >> 24, 0u) << "transparent outside the rounded corner, over the dialog's art, frame " << f;
            int r = (middle >> 16) & 0xFF, g = (middle >> 8) & 0xFF, b = middle & 0xFF;
            if (f == 3) EXPECT_TRUE(r == g && g == b) << f;
            else EXPECT_GT(b, r + 60) << f;
        }
        GdipDisposeImage((GpImage*)button);
        Gdiplus::GpBitmap* box = DrawBuiltInSprite(CloseSprite, percent);
        ASSERT_NE(box, nullptr);
        ImageSize((GpImage*)box, &w, &h);
        Gdiplus::ARGB centre = 0, edge = 0;
        // The cross's middle and the box's edge in the normal frame.
        GdipBitmapGetPixel(box, w / 2 - 1, h / 10, &centre);
        GdipBitmapGetPixel(box, 0, 0, &edge);
        EXPECT_EQ(edge, 0xFF2A6FC0u);
        EXPECT_GT(centre & 0xFF, 0xE0u);
        EXPECT_GT((centre >> 16) & 0xFF, 0xE0u);
        GdipDisposeImage((GpImage*)box);
    }
}

TEST_F(ImageSource, FilesThatAreNoImagesGiveNoImage) {
    TempDir dir;
    dir.Write("text.png", "this is not an image");
    dir.Write("empty.bmp", "");
    EXPECT_EQ(LoadFileImage(dir.File("missing.bmp").c_str()), nullptr);
    EXPECT_EQ(LoadFileImage(dir.File("text.png").c_str()), nullptr);
    EXPECT_EQ(LoadFileImage(dir.File("empty.bmp").c_str()), nullptr);
    EXPECT_EQ(LoadFileImage(""), nullptr);
}

TEST_F(ImageSource, AFileLoadsWithItsSizeAndAnOverlongPathDoesNot) {
    TempDir dir;
    const COLORREF colors[5] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9), RGB(90, 90, 90)};
    dir.Write("sprite.bmp", SpriteBmp(7, 3, colors, 2));
    GpImage* image = LoadFileImage(dir.File("sprite.bmp").c_str());
    ASSERT_NE(image, nullptr);
    UINT w, h;
    ImageSize(image, &w, &h);
    EXPECT_EQ(w, 7u);
    EXPECT_EQ(h, 17u);
    GdipDisposeImage(image);
    // The same file named through 1100 characters of ".\" does not fit the
    // 1024-unit buffer and counts as a file that cannot be loaded.
    std::string longPath = dir.path;
    while (longPath.size() < 1100) longPath += "\\.";
    longPath += "\\sprite.bmp";
    EXPECT_EQ(LoadFileImage(longPath.c_str()), nullptr);
}

}  // namespace
