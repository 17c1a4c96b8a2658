// Images from the plug-in's own resources and from files named by the script.
#include <gtest/gtest.h>
#include "core/ImageFile.h"
#include "core/ResourceImage.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using namespace Gdiplus::DllExports;

namespace {

struct ImageSourceTest : ::testing::Test {
    GdiplusSession gdiplus;
    void SetUp() override {
        // The built DLL carries the art; read its resources as the plug-in does.
        g_moduleInstance = LoadLibraryA(POMEREL_DLL_PATH);
        ASSERT_NE(g_moduleInstance, nullptr);
    }
    void TearDown() override {
        FreeLibrary(g_moduleInstance);
        g_moduleInstance = nullptr;
    }
};

void ImageSize(GpImage* image, UINT* width, UINT* height) {
    *width = *height = 0;
    GdipGetImageWidth(image, width);
    GdipGetImageHeight(image, height);
}

TEST_F(ImageSourceTest, EmbeddedSpritesLoadWithTheirSizes) {
    struct Case {
        int id;
        UINT width, height;
    } cases[] = {{108, 12, 50}, {109, 12, 50}, {112, 85, 135}};
    for (const Case& c : cases) {
        ResourceImage* loaded = nullptr;
        ASSERT_EQ(LoadResourceImage(c.id, "JPEG", &loaded), 1) << c.id;
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->image, nullptr) << c.id;
        UINT w, h;
        ImageSize(loaded->image, &w, &h);
        EXPECT_EQ(w, c.width) << c.id;
        EXPECT_EQ(h, c.height) << c.id;
        delete loaded;
    }
}

TEST_F(ImageSourceTest, ABitmapIsNoJpegAndOutIsLeftAlone) {
    ResourceImage* sentinel = (ResourceImage*)0x1234;
    ResourceImage* out = sentinel;
    EXPECT_EQ(LoadResourceImage(103, "JPEG", &out), 0);
    EXPECT_EQ(LoadResourceImage(107, "JPEG", &out), 0);
    EXPECT_EQ(LoadResourceImage(9999, "JPEG", &out), 0);
    EXPECT_EQ(out, sentinel);
}

TEST_F(ImageSourceTest, AResourceImageStillDrawsLongAfterItWasLoaded) {
    ResourceImage* loaded = nullptr;
    ASSERT_EQ(LoadResourceImage(112, "JPEG", &loaded), 1);
    // Churn the heap so that freed stream memory would be reused.
    for (int i = 0; i < 200; ++i) {
        ResourceImage* other = nullptr;
        if (LoadResourceImage(108, "JPEG", &other)) delete other;
    }
    Dib dib(85, 135, RGB(1, 2, 3));
    Gdiplus::GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dib.dc, &graphics), Gdiplus::Ok);
    EXPECT_EQ(GdipDrawImagePointRectI(graphics, loaded->image, 0, 0, 0, 0, 85, 135, Gdiplus::UnitPixel),
              Gdiplus::Ok);
    GdipDeleteGraphics(graphics);
    // The disabled frame of the button art is grey; the normal frame is blue.
    COLORREF disabled = dib.Pixel(42, 3 * 27 + 13), normal = dib.Pixel(42, 13);
    EXPECT_LT(ColorDistance(disabled, RGB(GetRValue(disabled), GetRValue(disabled), GetRValue(disabled))), 12);
    EXPECT_GT(GetBValue(normal), GetRValue(normal) + 60);
    delete loaded;
}

TEST_F(ImageSourceTest, FilesThatAreNoImagesGiveNoImage) {
    TempDir dir;
    dir.Write("text.png", "this is not an image");
    dir.Write("empty.bmp", "");
    EXPECT_EQ(LoadFileImage(dir.File("missing.bmp").c_str()), nullptr);
    EXPECT_EQ(LoadFileImage(dir.File("text.png").c_str()), nullptr);
    EXPECT_EQ(LoadFileImage(dir.File("empty.bmp").c_str()), nullptr);
    EXPECT_EQ(LoadFileImage(""), nullptr);
}

TEST_F(ImageSourceTest, AFileLoadsWithItsSizeAndAnOverlongPathDoesNot) {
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
