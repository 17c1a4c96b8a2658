#include "support/SkinScene.h"
#include <commctrl.h>
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

SkinScene::SkinScene(SceneKind kind, int x, int y) {
    InitCommonControls();
    top = MakeTopWindow(WS_POPUP, x, y, 240, 60, "scene");
    // Set before the window is shown, so that it appears without taking the focus or a taskbar
    // button.
    SetWindowLongA(top, GWL_EXSTYLE, WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW);
    switch (kind) {
        case PageScene: target = top; break;
        case ButtonScene: target = MakeChild(top, "BUTTON", "Next", BS_PUSHBUTTON, 10, 10, 80, 25); break;
        case BarScene: target = MakeChild(top, PROGRESS_CLASSA, "", 0, 10, 10, 200, 18); break;
        case LinkScene: target = MakeChild(top, "STATIC", "Visit the site", SS_NOTIFY, 10, 10, 120, 16); break;
    }
    ShowWindow(top, SW_SHOWNOACTIVATE);
}

// Destroying the popup destroys its child control too.
SkinScene::~SkinScene() { DestroyWindow(top); }

WindowImage SkinScene::Look() const {
    RepaintNow(top);
    return CaptureWindow(top);
}

namespace {

std::string Arg(const std::string& arg, HWND target) {
    UINT_PTR low = (UINT_PTR)target & 0xFFFF;
    if (arg == "@") return HandleText(target);
    if (arg == "@low") return HandleText((HWND)low);
    if (arg == "@ffff") return HandleText((HWND)(low | 0xFFFF0000u));
    // A file of the current folder; a full path stays as it is.
    if (arg.size() > 4 && arg.compare(arg.size() - 4, 4, ".bmp") == 0 && arg.find('\\') == std::string::npos) {
        char full[MAX_PATH];
        GetFullPathNameA(arg.c_str(), sizeof(full), full, nullptr);
        return full;
    }
    return arg;
}

}  // namespace

std::string CallExport(PluginHost& host, const ExportCall& call, const SkinScene& scene) {
    // Leftovers of an earlier call would otherwise be taken for this call's answer.
    host.ClearStack();
    std::vector<std::string> values;
    for (const std::string& arg : call.args) values.push_back(Arg(arg, scene.target));
    host.Args(values);
    host.Call(call.name, scene.top);
    std::string answer = host.Depth() ? host.Pop() : "";
    host.ClearStack();
    return answer;
}

std::vector<std::string> CallExports(PluginHost& host, const std::vector<ExportCall>& calls, const SkinScene& scene) {
    std::vector<std::string> answers;
    for (const ExportCall& call : calls) {
        std::string answer = CallExport(host, call, scene);
        // Calls without an answer leave no gap, so an answer's index need not match its call's.
        if (!answer.empty()) answers.push_back(answer);
    }
    return answers;
}

void WriteSkinImages() {
    WriteSolidBmp("backA.bmp", 240, 60, BackA);
    WriteSolidBmp("backB.bmp", 240, 60, BackB);
    const COLORREF a[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};
    const COLORREF b[5] = {RGB(250, 200, 0), RGB(90, 0, 90), RGB(0, 200, 200), RGB(30, 30, 30), RGB(200, 100, 50)};
    // Five frames of 6 rows make each sprite 20 x 30 pixels.
    WriteFileBytes("spriteA.bmp", SpriteBmp(20, 6, a));
    WriteFileBytes("spriteB.bmp", SpriteBmp(20, 6, b));
    WriteSolidBmp("fill.bmp", 8, 8, RGB(20, 170, 60));
    WriteSolidBmp("barback.bmp", 8, 8, RGB(90, 90, 90));
}
