// The store of decoded images: a file's decode kept while its stamp holds,
// within the cap, least recently used dropped first; a decode too large to
// keep used once; everything let go at the end of a run; many threads at once.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/BuiltInArt.h"
#include "core/ImageStore.h"
#include "plugin/Globals.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

namespace {

std::wstring Wide(const std::string& text) {
    WCHAR wide[1024] = {0};
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 1024);
    WCHAR full[1024] = {0};
    GetFullPathNameW(wide, 1024, full, nullptr);
    return full;
}

// Takes the file as a paint does: its stamp now, then the image.
bool Take(ImageHold& hold, const std::wstring& path) {
    FileStamp stamp;
    return StampFile(path.c_str(), &stamp) && hold.TakeFile(path.c_str(), stamp);
}

// While it lives no one else can open the file, but its stamp can be read:
// a take then succeeds only from what the store kept.
struct Locked {
    HANDLE file;
    explicit Locked(const std::wstring& path)
        : file(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~Locked() { CloseHandle(file); }
};

bool Kept(const std::wstring& path) {
    Locked locked(path);
    EXPECT_NE(locked.file, INVALID_HANDLE_VALUE);
    ImageHold hold;
    return Take(hold, path);
}

struct ImageStore : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    void TearDown() override { ReleaseImageStore(); }
    std::wstring Solid(const char* name, int w, int h, COLORREF color) {
        WriteSolidBmp(dir.File(name), w, h, color);
        return Wide(dir.File(name));
    }
};

TEST_F(ImageStore, AnUnchangedFileIsDecodedOnceAndAChangedOneAgain) {
    std::wstring path = Solid("a.bmp", 8, 6, RGB(10, 20, 30));
    ImageHold first, second;
    ASSERT_TRUE(Take(first, path));
    EXPECT_EQ(first.Width(), 8u);
    ASSERT_TRUE(Take(second, path));
    EXPECT_EQ(second.Image(), first.Image());
    EXPECT_TRUE(Kept(path));
    // Rewritten at another size, and at the same size: decoded again.
    Solid("a.bmp", 12, 6, RGB(10, 20, 30));
    ImageHold third;
    ASSERT_TRUE(Take(third, path));
    EXPECT_EQ(third.Width(), 12u);
    EXPECT_NE(third.Image(), first.Image());  // the first is still held
    Solid("a.bmp", 12, 6, RGB(99, 20, 30));
    EXPECT_FALSE(Kept(path)) << "the same size, a later write: the kept decode is stale";
    // The holds keep their images whatever the store did meanwhile.
    EXPECT_EQ(first.Width(), 8u);
    UINT w = 0;
    EXPECT_EQ(Gdiplus::DllExports::GdipGetImageWidth(first.Image(), &w), Gdiplus::Ok);
    EXPECT_EQ(w, 8u);
}

TEST_F(ImageStore, AFileThatIsNotAnImageOrIsGoneIsNotTaken) {
    std::wstring path = Solid("a.bmp", 8, 6, RGB(10, 20, 30));
    {
        ImageHold hold;
        ASSERT_TRUE(Take(hold, path));
    }
    dir.Write("a.bmp", "not an image");
    ImageHold broken;
    EXPECT_FALSE(Take(broken, path));
    EXPECT_EQ(broken.Image(), nullptr);
    DeleteFileW(path.c_str());
    ImageHold gone;
    EXPECT_FALSE(Take(gone, path));
    EXPECT_EQ(KeptImageBytes(), 0u);
}

TEST_F(ImageStore, KeptDecodesStayUnderTheCapLeastRecentlyUsedGoingFirst) {
    // 4 MB decoded each: 24 of them are half as much again as the cap.
    std::vector<std::wstring> files;
    for (int i = 0; i < 24; ++i) {
        std::string name = "big" + std::to_string(i) + ".png";
        ASSERT_TRUE(WriteGradientPng(dir.File(name.c_str()), 1024, 1024, RGB(i, 0, 0), RGB(0, 0, 255)));
        files.push_back(Wide(dir.File(name.c_str())));
    }
    size_t most = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        ImageHold hold;
        ASSERT_TRUE(Take(hold, files[i]));
        // The first file, used after every other one, is never the least recent.
        ImageHold again;
        ASSERT_TRUE(Take(again, files[0]));
        most = KeptImageBytes() > most ? KeptImageBytes() : most;
    }
    EXPECT_LE(most, KeptImageCap);
    EXPECT_GT(most, KeptImageCap / 2);
    EXPECT_TRUE(Kept(files[0]));
    EXPECT_TRUE(Kept(files.back()));
    EXPECT_TRUE(Kept(files[files.size() - 2]));
    EXPECT_FALSE(Kept(files[1]));
    EXPECT_FALSE(Kept(files[2]));
}

TEST_F(ImageStore, ADecodeLargerThanAQuarterOfTheCapIsUsedAndNotKept) {
    ASSERT_TRUE(WriteGradientPng(dir.File("huge.png"), 4000, 3000, RGB(0, 0, 0), RGB(0, 0, 255)));
    std::wstring path = Wide(dir.File("huge.png"));
    {
        ImageHold hold;
        ASSERT_TRUE(Take(hold, path));
        EXPECT_EQ(hold.Width(), 4000u);
    }
    EXPECT_EQ(KeptImageBytes(), 0u);
    EXPECT_FALSE(Kept(path));
}

TEST_F(ImageStore, TheEndOfARunLetsGoOfEverythingAndAHeldImageStaysUsable) {
    HMODULE dll = LoadLibraryA(POMEREL_DLL_PATH);
    ASSERT_NE(dll, nullptr);
    g_moduleInstance = dll;
    std::wstring path = Solid("a.bmp", 8, 6, RGB(10, 20, 30));
    ImageHold held, sprite;
    ASSERT_TRUE(Take(held, path));
    ASSERT_TRUE(sprite.TakeBuiltInArt(ButtonSprite));
    ASSERT_NE(sprite.Image(), nullptr);
    EXPECT_GT(KeptImageBytes(), 0u);
    ReleaseImageStore();
    EXPECT_EQ(KeptImageBytes(), 0u);
    UINT w = 0;
    EXPECT_EQ(Gdiplus::DllExports::GdipGetImageWidth(held.Image(), &w), Gdiplus::Ok);
    EXPECT_EQ(w, 8u);
    EXPECT_FALSE(Kept(path));
    // The sprite is decoded again for the next run.
    ImageHold next;
    ASSERT_TRUE(next.TakeBuiltInArt(ButtonSprite));
    EXPECT_NE(next.Image(), sprite.Image());
    EXPECT_FALSE(next.TakeBuiltInArt(4242));
    g_moduleInstance = nullptr;
    FreeLibrary(dll);
}

// Threads take, replace and drop the same files at once; every hold sees an
// image of one of the sizes its file had.
struct Race {
    std::vector<std::wstring> files;
    volatile LONG wrong = 0, taken = 0, stop = 0;
};

DWORD WINAPI Taker(void* param) {
    Race& race = *(Race*)param;
    for (int i = 0; i < 400; ++i) {
        ImageHold hold;
        const std::wstring& path = race.files[i % race.files.size()];
        if (!Take(hold, path)) continue;  // caught while being rewritten
        InterlockedIncrement(&race.taken);
        UINT w = 0;
        if (Gdiplus::DllExports::GdipGetImageWidth(hold.Image(), &w) != Gdiplus::Ok || (w != 8 && w != 9) ||
            hold.Width() != w)
            InterlockedIncrement(&race.wrong);
    }
    return 0;
}

DWORD WINAPI Changer(void* param) {
    Race& race = *(Race*)param;
    for (int i = 0; !race.stop; ++i) {
        std::string bytes = BmpBytes(8 + i % 2, 4, [](int, int) { return RGB(1, 2, 3); });
        HANDLE file = CreateFileW(race.files[i % race.files.size()].c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, 0, nullptr);
        DWORD written;
        if (file != INVALID_HANDLE_VALUE) {
            WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
            CloseHandle(file);
        }
        if (i % 7 == 0) ReleaseImageStore();
        Sleep(0);
    }
    return 0;
}

TEST_F(ImageStore, ManyThreadsAtOnce) {
    Race race;
    for (int i = 0; i < 5; ++i) {
        std::string name = "t" + std::to_string(i) + ".bmp";
        race.files.push_back(Solid(name.c_str(), 8, 4, RGB(1, 2, 3)));
    }
    HANDLE changer = CreateThread(nullptr, 0, Changer, &race, 0, nullptr);
    std::vector<HANDLE> takers;
    for (int i = 0; i < 4; ++i) takers.push_back(CreateThread(nullptr, 0, Taker, &race, 0, nullptr));
    WaitForMultipleObjects((DWORD)takers.size(), takers.data(), TRUE, 120000);
    race.stop = 1;
    WaitForSingleObject(changer, 10000);
    for (HANDLE t : takers) CloseHandle(t);
    CloseHandle(changer);
    EXPECT_EQ(race.wrong, 0);
    EXPECT_GT(race.taken, 800);
    EXPECT_LE(KeptImageBytes(), KeptImageCap);
}

}  // namespace
