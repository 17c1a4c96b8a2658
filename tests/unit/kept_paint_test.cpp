// A kept picture paints what decoding the file at every paint paints: the
// same pixels, at the first paint and at every repaint from what was kept,
// for every control and case, over a ground that is different in every
// pixel (alpha shows there).
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "controls/ControlState.h"
#include "controls/SkinBackground.h"
#include "controls/ProgressPainting.h"
#include "controls/SkinButton.h"
#include "controls/SkinProgress.h"
#include "core/BuiltInArt.h"
#include "core/ImageStore.h"
#include "core/Picture.h"
#include "dialogs/MessageDialog.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/PaintSetup.h"
#include "support/PluginText.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

// Checks that painting through the image store gives the same pixels as decoding the file for
// every paint. The fixture's helper methods each set up one control and return a Case, whose
// closure paints that control into any DC. The main test paints a case once with g_uncachedPaint
// on, as the reference, and then three times with it off, and counts differing pixels. The other
// tests keep one control alive and change its state, size or file between paints. The flag, the
// store and g_moduleInstance are shared by the process, so TearDown resets them.
void Ground(Dib& dib) {
    // GDI may still hold drawing calls in its batch; they must be finished before the bits are
    // written directly, or they could land on top of the pattern.
    GdiFlush();
    // Pixel (1, 2) gets red 7, green 10 and blue 9. The values wrap at 256, so column 40 has red
    // 280 - 256 = 24, and the pattern repeats after 256 columns or rows.
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            dib.bits[y * dib.width + x] = ((x * 7 & 255) << 16) | ((y * 5 & 255) << 8) | ((x + y) * 3 & 255);
}

std::wstring Wide(const std::string& text) {
    WCHAR wide[1024] = {0};
    // The length of -1 converts the terminator too, so the result ends where the text does.
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 1024);
    return wide;
}

// Counts the pixels whose colour differs, leaving out the top byte, which is no part of the
// colour. `b` is indexed by the size of `a`, so both must have the same dimensions.
int Differences(const Dib& a, const Dib& b) {
    GdiFlush();
    int n = 0;
    for (int i = 0; i < a.width * a.height; ++i) n += (a.bits[i] & 0xFFFFFF) != (b.bits[i] & 0xFFFFFF);
    return n;
}

// The closure holds bare pointers and window handles that belong to the fixture or to its windows,
// so a Case can only be painted while its test runs.
struct Case {
    std::string name;
    int width, height;
    std::function<void(HDC)> paint;
};

struct KeptPaint : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    HWND parent = nullptr;
    HMODULE dll = nullptr;
    // Held by pointer so that an object keeps its address when the vector grows; the closures have
    // captured that address.
    std::vector<std::unique_ptr<SkinBackground>> backgrounds;
    std::vector<std::unique_ptr<MessageDialog>> dialogs;
    std::vector<std::unique_ptr<SkinProgress>> bars;
    std::vector<std::unique_ptr<TextWindow>> barWindows;
    std::vector<HWND> windows;

    void SetUp() override {
        parent = MakeTopWindow(WS_POPUP, 0, 0, 400, 300);
        // The dialogs' sprites live in the built DLL.
        dll = LoadLibraryA(POMEREL_DLL_PATH);
        g_moduleInstance = dll;
    }
    // The painting objects go before the windows they paint for; the bars' windows stay in
    // barWindows until the fixture itself is destroyed. The store lets go of its images while GDI+
    // is still running, as `gdiplus` is the first member and so is destroyed last.
    void TearDown() override {
        bars.clear();
        backgrounds.clear();
        dialogs.clear();
        for (HWND w : windows) DestroyWindow(w);
        DestroyWindow(parent);
        ReleaseImageStore();
        g_uncachedPaint = false;
        g_moduleInstance = nullptr;
        FreeLibrary(dll);
    }

    Case Background(const char* name, const std::string& file, DWORD style, int w, int h) {
        HWND window = MakeTopWindow(style, 0, 0, w, h);
        windows.push_back(window);
        backgrounds.emplace_back(new SkinBackground());
        SkinBackground* skin = backgrounds.back().get();
        EXPECT_TRUE(skin->imagePath.Set(Text(file).c_str()));
        // The bitmap is 20 pixels larger than the window each way, so anything painted beyond the
        // window's edge is compared as well.
        return {name, w + 20, h + 20, [=](HDC dc) { skin->DrawBackground(window, dc); }};
    }
    // DrawBackground is called directly on a plain window of the dialog's size, so neither the
    // template nor the dialog procedure takes part.
    Case Dialog(const char* name, const std::string& file) {
        HWND window = MakeTopWindow(WS_POPUP, 0, 0, DialogWidth, DialogHeight);
        windows.push_back(window);
        dialogs.emplace_back(new MessageDialog(nullptr));
        MessageDialog* dialog = dialogs.back().get();
        EXPECT_TRUE(dialog->backgroundFile.Set(Text(file).c_str()));
        return {name, DialogWidth, DialogHeight, [=](HDC dc) { dialog->DrawBackground(window, dc); }};
    }
    // The button goes with its window, `parent`.
    Case Button(const std::string& name, const std::string& file, int sprite, int w, int h, unsigned state) {
        HWND window = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, 0, 0, w, h);
        SkinButton* button = new SkinButton();
        // An empty file name selects the built-in sprite; otherwise `sprite` is not used and
        // callers pass 0.
        int attached = file.empty() ? button->SetSkinFromBuiltInArt(window, sprite)
                                    : button->SetSkinFromFile(window, Text(file).c_str());
        EXPECT_EQ(attached, 1) << name;
        return {name, w, h, [=](HDC dc) {
                    // The state is written at each paint, so no mouse or focus message is needed
                    // and nothing that changed it in between matters.
                    button->state = state;
                    button->Paint(dc);
                }};
    }
    Case Bar(const std::string& name, const std::string& track, const std::string& fill, int position) {
        barWindows.emplace_back(new TextWindow("", 200, 24));
        bars.emplace_back(new SkinProgress());
        SkinProgress* bar = bars.back().get();
        // The bar is not attached to its window: it gets the handle and its fields directly, and
        // PaintImageLook is called without any message.
        bar->hwnd = barWindows.back()->hwnd;
        bar->look = ImageLook;
        EXPECT_TRUE(bar->backgroundFile.Set(Text(track).c_str()));
        EXPECT_TRUE(bar->fillFile.Set(Text(fill).c_str()));
        bar->minimum = 0;
        bar->maximum = 100;
        bar->position = position;
        return {name, 200, 24, [=](HDC dc) { PaintImageLook(*bar, dc); }};
    }
};

TEST_F(KeptPaint, EveryControlAndCasePaintsTheSamePixelsAsADecodeAtEveryPaint) {
    const COLORREF quads[4] = {RGB(220, 0, 0), RGB(0, 200, 0), RGB(0, 0, 210), RGB(230, 230, 0)};
    const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};
    std::string quadBmp = dir.File("quad.bmp"), photo = dir.File("photo.jpg"), glass = dir.File("glass.png");
    std::string exactSprite = dir.File("exact.bmp"), smallSprite = dir.File("small.bmp");
    std::string roundSprite = dir.File("round.png"), photoSprite = dir.File("photo-sprite.jpg");
    std::string track = dir.File("track.bmp"), fill = dir.File("fill.png"), glassFill = dir.File("glass-fill.png");
    dir.Write("quad.bmp", QuadrantBmp(64, 48, quads));
    ASSERT_TRUE(WriteDetailedJpeg(photo, 500, 360));
    // The last argument makes the image half transparent, so the ground shows through and a
    // wrongly blended repaint gives different pixels.
    ASSERT_TRUE(WriteGradientPng(glass, 120, 40, RGB(250, 20, 20), RGB(20, 20, 250), 128));
    // Frames of 60 x 30 fit the 60 x 30 button exactly, while those of small.bmp, 40 x 20, have to
    // be stretched.
    dir.Write("exact.bmp", SpriteBmp(60, 30, frames));
    dir.Write("small.bmp", SpriteBmp(40, 20, frames));
    ASSERT_TRUE(WriteSpritePng(roundSprite, 75, 23));
    // Five frames of 23 rows make the height of 115.
    ASSERT_TRUE(WriteDetailedJpeg(photoSprite, 75, 115));
    WriteSolidBmp(track, 50, 10, RGB(200, 200, 210));
    ASSERT_TRUE(WriteGradientPng(fill, 160, 18, RGB(40, 150, 40), RGB(120, 220, 90)));
    ASSERT_TRUE(WriteGradientPng(glassFill, 160, 18, RGB(40, 150, 40), RGB(120, 220, 90), 100));

    std::vector<Case> cases = {
        Background("background, a BMP at the window's size", quadBmp, WS_POPUP, 64, 48),
        Background("background, a JPEG stretched", photo, WS_POPUP, 300, 200),
        Background("background, a half-transparent PNG stretched", glass, WS_POPUP, 200, 100),
        Background("background, a JPEG over a framed window's outer size", photo, WS_OVERLAPPEDWINDOW, 300, 200),
        Dialog("message dialog background, a JPEG", photo),
        Dialog("message dialog background, a half-transparent PNG", glass),
    };
    const struct {
        const char* name;
        unsigned state;
    } states[] = {{"normal", 0},
                  {"hover", StateHover},
                  {"pressed", StatePressed | StateHover},
                  {"disabled", StateDisabled},
                  {"focused", StateFocused}};
    for (const auto& s : states) {
        std::string in = std::string(", ") + s.name;
        cases.push_back(Button("button, a frame of its size" + in, exactSprite, 0, 60, 30, s.state));
        cases.push_back(Button("button, a frame stretched" + in, smallSprite, 0, 60, 30, s.state));
        cases.push_back(Button("button, an alpha PNG at its size" + in, roundSprite, 0, 75, 23, s.state));
        cases.push_back(Button("button, an alpha PNG stretched" + in, roundSprite, 0, 88, 25, s.state));
        cases.push_back(Button("button, a JPEG stretched" + in, photoSprite, 0, 88, 25, s.state));
        // At 100 % this sprite's frames are 85 x 27, so a height of 30 is not its own size.
        cases.push_back(Button("button, the embedded sprite" + in, "", ButtonSprite, 85, 30, s.state));
    }
    // Empty and full, one step inside each end, and two positions between.
    for (int position : {0, 1, 37, 50, 99, 100}) {
        std::string at = ", at " + std::to_string(position) + " of 100";
        cases.push_back(Bar("bar, a BMP track and a PNG fill" + at, track, fill, position));
        cases.push_back(Bar("bar, a JPEG track and a half-transparent fill" + at, photo, glassFill, position));
    }

    // 48 cases: 6 backgrounds, 6 buttons in each of 5 states, and 2 bars at each of 6 positions.
    for (const Case& c : cases) {
        Dib decoded(c.width, c.height), kept(c.width, c.height), ground(c.width, c.height);
        Ground(ground);
        Ground(decoded);
        g_uncachedPaint = true;
        c.paint(decoded.dc);
        g_uncachedPaint = false;
        // Without this, a case that painted nothing would pass, as both bitmaps would hold the
        // bare ground. For a 60 x 30 button more than 450 of the 1800 pixels must have changed.
        ASSERT_GT(Differences(decoded, ground), c.width * c.height / 4) << c.name << ": nothing was painted";
        for (const char* paint : {"first paint", "repaint", "third paint"}) {
            // The ground is laid anew before each paint; a half-transparent picture over its own
            // earlier paint would blend twice and never match.
            Ground(kept);
            c.paint(kept.dc);
            EXPECT_EQ(Differences(decoded, kept), 0) << c.name << ", " << paint;
        }
    }
}

// A paint that changes the look between two kept paints: the hover frame
// and back, the bar moving, the window resized.
TEST_F(KeptPaint, AChangedFrameSizeOrPositionIsDrawnAnewAndTheOldOneComesBack) {
    const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};
    dir.Write("sprite.bmp", SpriteBmp(40, 20, frames));
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 0, 0, 60, 30);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromFile(window, Text(dir.File("sprite.bmp")).c_str()), 1);
    Dib dib(90, 40);
    // The normal state comes back after hover and again at the end, so a picture kept for one
    // state must neither be shown for another nor be lost for its own.
    for (unsigned state : {0u, (unsigned)StateHover, 0u, (unsigned)StatePressed, (unsigned)StateHover, 0u}) {
        button->state = state;
        // A colour that none of the frames has, so pixels left unpainted are missing from the
        // count.
        dib.Fill(RGB(1, 2, 3));
        button->Paint(dib.dc);
        // The frame is looked up with ButtonFrame, so this checks that the chosen frame is drawn
        // over the whole button, not which frame belongs to which state.
        EXPECT_EQ(dib.Count(frames[ButtonFrame(state)], 0, 0, 60, 30), 60 * 30) << "state " << state;
    }
    // The button is not told of a new picture; its next paint has to notice the new size.
    SetWindowPos(window, nullptr, 0, 0, 90, 40, SWP_NOMOVE | SWP_NOZORDER);
    dib.Fill(RGB(1, 2, 3));
    button->Paint(dib.dc);
    // A picture kept from the old size would cover at most 60 * 30 = 1800 of these 3600 pixels.
    EXPECT_EQ(dib.Count(frames[0], 0, 0, 90, 40), 90 * 40);
}

// Two file names in `folder` whose full paths a 32-bit key of the path
// once took for one file: the lower-cased path's FNV-1a hash, as pictures
// were keyed. Found by a birthday search in the folder itself, as a name's
// hash depends on the path before it: of 300,000 names of six letters some
// ten pairs collide (numbered names collide by the dozen or not at all, as
// their digits differ in four bits only).
void HashName(int i, char name[11]) {
    // The multiplication spreads consecutive numbers over 32 bits, so that all six letters vary.
    // The lowest base-26 digit comes first: 0 gives "aaaaaa.bmp" and 1 gives "ddeskp.bmp".
    // Letters, extension and terminator fill the 11 characters exactly.
    UINT x = i * 2654435761u;
    for (int j = 0; j < 6; ++j, x /= 26) name[j] = (char)('a' + x % 26);
    lstrcpyA(name + 6, ".bmp");
}

// Hashes every candidate name, sorts by hash and takes the first two neighbours that are equal.
// Among 300,000 names there are about 45 billion pairs, and one in 2^32 collides, which gives the
// ten or so expected. Returns false and leaves both strings alone if no pair is found. Only names
// are made here; the caller writes the files.
bool HashTwins(const std::string& folder, std::string* first, std::string* second) {
    // Takes the hash so far as `h`, so a path can be hashed in pieces: the folder once, then each
    // name from there on. Only A to Z are lower-cased, and each step takes in a whole WCHAR.
    auto hash = [](UINT h, const WCHAR* text) {
        for (; *text; ++text) h = (h ^ (*text >= 'A' && *text <= 'Z' ? *text + 32 : *text)) * 16777619u;
        return h;
    };
    WCHAR wide[1024] = {0}, full[1024] = {0};
    MultiByteToWideChar(CP_ACP, 0, folder.c_str(), -1, wide, 1024);
    GetFullPathNameW(wide, 1024, full, nullptr);
    // The separator belongs to the path, so it must be hashed before the name.
    lstrcatW(full, L"\\");
    UINT folderHash = hash(2166136261u, full);
    // One block: the test builds that poison freed memory give each block pages of its own.
    std::vector<std::pair<UINT, int>> hashes(300000);
    for (int i = 0; i < 300000; ++i) {
        char name[11];
        WCHAR wideName[11];
        HashName(i, name);
        // The names are plain ASCII, so each character can be widened by itself; the eleventh is
        // the terminator.
        for (int j = 0; j < 11; ++j) wideName[j] = name[j];
        hashes[i] = {hash(folderHash, wideName), i};
    }
    // Pairs sort by hash first, which puts equal hashes side by side, so one pass over neighbours
    // finds them.
    std::sort(hashes.begin(), hashes.end());
    for (size_t i = 1; i < hashes.size(); ++i)
        if (hashes[i].first == hashes[i - 1].first) {
            char name[11];
            // Only the numbers were kept, and HashName makes the same name from the same number
            // again.
            HashName(hashes[i - 1].second, name);
            *first = folder + "\\" + name;
            HashName(hashes[i].second, name);
            *second = folder + "\\" + name;
            return true;
        }
    return false;
}

// A file that took the place of another's name in a control, of the same
// size and times: the picture is of the file now named.
TEST_F(KeptPaint, AFileNamedInsteadOfAnotherOfTheSameStampShowsItself) {
    std::string a, b;
    ASSERT_TRUE(HashTwins(dir.path, &a, &b));
    // Five frames of one colour: a button's frame and a background alike
    // are drawn at the file's own size.
    const COLORREF red[5] = {RGB(200, 0, 0), RGB(200, 0, 0), RGB(200, 0, 0), RGB(200, 0, 0), RGB(200, 0, 0)};
    const COLORREF green[5] = {RGB(0, 160, 0), RGB(0, 160, 0), RGB(0, 160, 0), RGB(0, 160, 0), RGB(0, 160, 0)};
    WriteFileBytes(a, SpriteBmp(60, 30, red));
    WriteFileBytes(b, SpriteBmp(60, 30, green));
    {
        // One size already; the same times too.
        HANDLE from = CreateFileA(a.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        HANDLE to = CreateFileA(b.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME created, accessed, written;
        ASSERT_TRUE(GetFileTime(from, &created, &accessed, &written));
        ASSERT_TRUE(SetFileTime(to, &created, &accessed, &written));
        // `to` was opened without sharing, so the second file could not be opened for painting
        // until its handle is closed.
        CloseHandle(from);
        CloseHandle(to);
    }
    FileStamp stampA, stampB;
    ASSERT_TRUE(StampFile(Wide(a).c_str(), &stampA));
    ASSERT_TRUE(StampFile(Wide(b).c_str(), &stampB));
    // If the stamps differed, the stamp alone could tell the files apart and the paints below
    // would prove nothing about the names.
    ASSERT_TRUE(SameStamp(stampA, stampB));

    HWND page = MakeTopWindow(WS_POPUP, 0, 0, 60, 150);
    windows.push_back(page);
    backgrounds.emplace_back(new SkinBackground());
    SkinBackground* background = backgrounds.back().get();
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 0, 0, 60, 30);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromFile(window, Text(a).c_str()), 1);
    // The same steps run on both kinds of control: `name_file` puts another file into the living
    // control, and `paint` draws it. The closures capture the test's locals by reference, which
    // outlive the loop.
    struct {
        const char* name;
        int height;
        std::function<void(const std::string&)> name_file;
        std::function<void(HDC)> paint;
    } controls[] = {
        {"background", 150, [&](const std::string& f) { EXPECT_TRUE(background->imagePath.Set(Text(f).c_str())); },
         [&](HDC dc) { background->DrawBackground(page, dc); }},
        {"button", 30, [&](const std::string& f) { button->SetImage(Text(f).c_str()); },
         [&](HDC dc) { button->Paint(dc); }},
    };
    Dib dib(60, 150);
    for (auto& c : controls) {
        // The second step fails if the picture of `a` is shown for `b`, the third if that of `b`
        // is then shown for `a`.
        for (const std::string* file : {&a, &b, &a}) {
            c.name_file(*file);
            dib.Fill(RGB(1, 2, 3));
            c.paint(dib.dc);
            // Compares addresses, not texts: the list holds pointers to the two strings
            // themselves.
            COLORREF expected = file == &a ? RGB(200, 0, 0) : RGB(0, 160, 0);
            EXPECT_EQ(dib.Count(expected, 0, 0, 60, c.height), 60 * c.height) << c.name << " showing " << *file;
        }
    }
}

}  // namespace
