// A new skin on a window that is shown and painted already shows at once,
// whichever thread the export runs on (a page's show function, or a section
// on the install thread), and with an image path of any length the host
// passes: the page shows the art, not the stock face, and the script hears
// "sucess".
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "support/PluginFaults.h"
#include "support/PluginHost.h"
#include "support/SecondThread.h"
#include "support/SkinScene.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "support/WindowPixels.h"

namespace {

struct Case {
    const char* name;
    bool fromSection;
    bool longPath;
};

const Case kCases[] = {
    {"OnTheWindowThread", false, false},
    {"FromASection", true, false},
    {"OnTheWindowThreadWithAPathOverMaxPath", false, true},
    {"FromASectionWithAPathOverMaxPath", true, true},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

struct NewSkinShows : ::testing::TestWithParam<Case> {
    TempDir dir;
    PluginHost host;
    void SetUp() override { WriteSkinImages(); }
    // backA.bmp again, in folders nested until its path is over 300 characters.
    std::string LongCopy() {
        std::wstring folder(dir.path.begin(), dir.path.end());
        while (folder.size() < 300) {
            folder += L"\\" + std::wstring(60, L'd');
            if (!CreateDirectoryW(folder.c_str(), nullptr)) return "";
        }
        std::wstring from = std::wstring(dir.path.begin(), dir.path.end()) + L"\\backA.bmp";
        std::wstring to = folder + L"\\backA.bmp";
        if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return "";
        return std::string(to.begin(), to.end());
    }
};

TEST_P(NewSkinShows, AVisiblePageShowsItsArtAtOnce) {
    const Case& c = GetParam();
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    std::string path = c.longPath ? LongCopy() : "backA.bmp";
    ASSERT_FALSE(path.empty()) << "cannot make the long path";
    if (c.longPath) ASSERT_GT(path.size(), 300u);
    SkinScene page(PageScene);
    ASSERT_TRUE(WaitUntil([&] { return Painted(page.top); }));
    COLORREF stock = WindowPixel(page.top, 120, 30);
    ASSERT_NE(stock, BackA);

    std::string answer;
    const ExportCall call = {"InitBkSkin", {"@", path}};
    if (c.fromSection)
        ASSERT_TRUE(RunOnSecondThread([&] {
            PluginHost install;
            answer = CallExport(install, call, page);
        }));
    else
        answer = CallExport(host, call, page);
    EXPECT_EQ(answer, "sucess");
    // Nothing else repaints it: the page's own messages only.
    EXPECT_TRUE(WaitUntil([&] { return WindowPixel(page.top, 120, 30) == BackA; }, 5000))
        << "still " << std::hex << WindowPixel(page.top, 120, 30);
    host.Call("DllUnInitalize");
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, NewSkinShows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
