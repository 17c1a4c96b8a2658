// Skinning again what DllUnInitalize could not give back, and every form of
// a window's handle. A window that someone subclassed after us keeps a
// forwarding entry at DllUnInitalize (its newer procedure still hands every
// message to ours); a later skin call takes the window over again, from the
// window's thread or from another. A script may name a window by any value
// the system takes for it; each export finds the one skin.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "support/PluginFaults.h"
#include "support/PluginHost.h"
#include "support/SecondThread.h"
#include "support/SkinScene.h"
#include "support/TempDir.h"

namespace {

struct Skin {
    const char* name;
    SceneKind kind;
    ExportCall call;
};

const Skin kSkins[] = {
    {"SetBtnSkin", ButtonScene, {"SetBtnSkin", {"@", "spriteA.bmp"}}},
    {"InitBkSkin", PageScene, {"InitBkSkin", {"@", "backA.bmp"}}},
    {"Link", LinkScene, {"Link", {"@", "1"}}},
    {"InitProgress", BarScene, {"InitProgress", {"@"}}},
    {"SetProgressSkin", BarScene, {"SetProgressSkin", {"@", "fill.bmp", "barback.bmp"}}},
};

// A subclass put on after ours, as another plug-in would.
int g_foreignCalls = 0;
LRESULT CALLBACK Foreign(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ++g_foreignCalls;
    return CallWindowProcA((WNDPROC)GetPropA(hwnd, "under"), hwnd, message, wParam, lParam);
}

struct ForwardedWindow : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override {
        WriteSkinImages();
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    std::string Answer(const Skin& skin, PluginHost& on, const ExportCall& call, const SkinScene& scene) {
        std::string answer = CallExport(on, call, scene);
        // Only InitBkSkin answers.
        return skin.kind == PageScene ? answer : "sucess";
    }
};

TEST_F(ForwardedWindow, AWindowSubclassedAfterUsIsSkinnedAgainByALaterCall) {
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    for (const Skin& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        SkinScene scene(skin.kind);
        WindowImage stock = scene.Look();
        ASSERT_EQ(Answer(skin, host, skin.call, scene), "sucess");
        WindowImage skinned = scene.Look();
        ASSERT_NE(stock.Differences(skinned), 0);
        SetPropA(scene.target, "under", (HANDLE)GetWindowLongA(scene.target, GWL_WNDPROC));
        SetWindowLongA(scene.target, GWL_WNDPROC, (LONG)Foreign);

        host.Call("DllUnInitalize");
        EXPECT_EQ((WNDPROC)GetWindowLongA(scene.target, GWL_WNDPROC), (WNDPROC)Foreign);
        EXPECT_EQ(scene.Look().Differences(stock), 0) << "still skinned after DllUnInitalize";
        // From the window's own thread, then from another one.
        EXPECT_EQ(Answer(skin, host, skin.call, scene), "sucess");
        g_foreignCalls = 0;
        EXPECT_EQ(scene.Look().Differences(skinned), 0) << "not skinned again";
        EXPECT_GT(g_foreignCalls, 0) << "the later subclass was passed by";
        host.Call("DllUnInitalize");
        EXPECT_EQ(scene.Look().Differences(stock), 0);
        std::string answer;
        ASSERT_TRUE(RunOnSecondThread([&] {
            PluginHost install;
            answer = Answer(skin, install, skin.call, scene);
        }));
        EXPECT_EQ(answer, "sucess");
        EXPECT_EQ(scene.Look().Differences(skinned), 0) << "not skinned again from another thread";
        host.Call("DllUnInitalize");
        EXPECT_EQ((WNDPROC)GetWindowLongA(scene.target, GWL_WNDPROC), (WNDPROC)Foreign);
        EXPECT_EQ(scene.Look().Differences(stock), 0);
    }
    // The forwarding entries went with their windows, and nothing missed its object.
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

// The call again by another form of the handle: a re-skin where the export
// re-skins, nothing where it leaves a skinned window alone, never a second
// subclass.
struct Again {
    const char* name;
    SceneKind kind;
    ExportCall first, again;
};

const Again kAgain[] = {
    {"SetBtnSkin", ButtonScene, {"SetBtnSkin", {"@", "spriteA.bmp"}}, {"SetBtnSkin", {"@", "spriteB.bmp"}}},
    {"InitBkSkin", PageScene, {"InitBkSkin", {"@", "backA.bmp"}}, {"InitBkSkin", {"@", "backB.bmp"}}},
    {"Link", LinkScene, {"Link", {"@", "1"}}, {"Link", {"@", "1"}}},
    {"InitProgress", BarScene, {"InitProgress", {"@"}}, {"SetProgressSkin", {"@", "fill.bmp", "barback.bmp"}}},
    {"SetProgressSkin", BarScene, {"SetProgressSkin", {"@", "fill.bmp", "barback.bmp"}}, {"InitProgress", {"@"}}},
};

ExportCall ByForm(ExportCall call, const char* form) {
    for (std::string& arg : call.args)
        if (arg == "@") arg = form;
    return call;
}

TEST_F(ForwardedWindow, EveryFormOfAHandleFindsTheOneSkin) {
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    const char* const forms[][2] = {{"@", "@low"}, {"@low", "@ffff"}, {"@ffff", "@"}, {"@low", "@low"}};
    for (const Again& row : kAgain) {
        // What the two calls show by the full handle.
        WindowImage expected;
        {
            SkinScene scene(row.kind);
            CallExport(host, row.first, scene);
            CallExport(host, row.again, scene);
            expected = scene.Look();
            host.Call("DllUnInitalize");
        }
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(row.name) + " by " + form[0] + ", again by " + form[1]);
            SkinScene scene(row.kind);
            LONG stockProcedure = GetWindowLongA(scene.target, GWL_WNDPROC);
            WindowImage stock = scene.Look();
            std::string first = CallExport(host, ByForm(row.first, form[0]), scene);
            std::string again = CallExport(host, ByForm(row.again, form[1]), scene);
            if (row.kind == PageScene) EXPECT_EQ(first + " " + again, "sucess sucess");
            EXPECT_EQ(scene.Look().Differences(expected), 0);
            host.Call("DllUnInitalize");
            EXPECT_EQ(GetWindowLongA(scene.target, GWL_WNDPROC), stockProcedure) << "subclassed twice";
            EXPECT_EQ(scene.Look().Differences(stock), 0);
        }
    }
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
