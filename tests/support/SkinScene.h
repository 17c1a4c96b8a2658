// One control of a kind the exports skin, shown on the display, and the
// export calls a test makes on it as a script writes them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "support/PluginHost.h"
#include "support/WindowPixels.h"

enum SceneKind { PageScene, ButtonScene, BarScene, LinkScene };

// A 240 x 60 popup at (x, y) on the display that is never activated; the
// target is the popup itself for a page, else its one child. Made and
// destroyed on the thread that owns the windows.
struct SkinScene {
    explicit SkinScene(SceneKind kind, int x = 0, int y = 0);
    ~SkinScene();
    SkinScene(const SkinScene&) = delete;
    SkinScene& operator=(const SkinScene&) = delete;
    // Repainted now, then read.
    WindowImage Look() const;
    HWND top;
    HWND target;
};

// An export and its values, top first: "@" is the target's handle ("@low" its
// low word alone, "@ffff" the low word with the upper one all ones), a name
// ending in ".bmp" a file of WriteSkinImages in the current folder.
struct ExportCall {
    const char* name;
    std::vector<std::string> args;
};

// What the export pushed, or "" when it pushed nothing.
std::string CallExport(PluginHost& host, const ExportCall& call, const SkinScene& scene);
// Each call in turn; the answers of those that pushed one.
std::vector<std::string> CallExports(PluginHost& host, const std::vector<ExportCall>& calls, const SkinScene& scene);

// backA.bmp and backB.bmp (solid BackA, BackB, the size of a scene), spriteA.bmp and spriteB.bmp
// (five frames each), fill.bmp and barback.bmp, into the current folder.
void WriteSkinImages();
const COLORREF BackA = RGB(40, 90, 160);
const COLORREF BackB = RGB(160, 60, 40);
