// Under code page 936, a path handed in as GBK bytes names its file.
#include <gtest/gtest.h>
#include "core/ImageFile.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using namespace Gdiplus::DllExports;

namespace {

// The file is created through the wide API, so its name on disk does not depend on the code page.
// Only LoadFileImage has to turn the bytes into that name.
TEST(ImageSourceCp936, AChinesePathInGbkBytesLoadsItsFile) {
    ASSERT_EQ(GetACP(), 936u) << "this test needs Wine's ANSI code page 936";
    GdiplusSession gdiplus;
    TempDir dir;
    // "背景.bmp": written under its UTF-16 name, read back through the GBK bytes.
    std::wstring folder(dir.path.begin(), dir.path.end());
    std::wstring wide = folder + L"\\\x80CC\x666F.bmp";
    const COLORREF colors[5] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5)};
    std::string bytes = SpriteBmp(11, 4, colors);
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << dir.path << " error " << GetLastError();
    DWORD written = 0;
    WriteFile(file, bytes.data(), bytes.size(), &written, nullptr);
    // The handle was opened with no sharing, so it must be closed before the image can be loaded.
    CloseHandle(file);

    // Two bytes stand for each character: B1 B3 for U+80CC and BE B0 for U+666F.
    std::string gbk = dir.path + "\\\xB1\xB3\xBE\xB0.bmp";
    GpImage* image = LoadFileImage(gbk.c_str());
    ASSERT_NE(image, nullptr);
    UINT width = 0, height = 0;
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    EXPECT_EQ(width, 11u);
    // Five frames of 4 rows stacked give 20.
    EXPECT_EQ(height, 20u);
    GdipDisposeImage(image);
    DeleteFileW(wide.c_str());
}

}  // namespace
