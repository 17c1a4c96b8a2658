// The table of captions the four dialogs read.
#include "dialogs/DialogCaptions.h"
#include "core/Lock.h"
#include "core/OwnedText.h"
#include "core/WindowCalls.h"

namespace {

struct DialogCaptions {
    const PluginChar* name;  // as the script names the dialog
    const char* builtIn[2];  // left, right; code page 936 bytes
};

// In the order of DialogKind. "是", "否"; "立即安装", "下次再说"; "已删除,重试",
// "选择其他路径"; "确定", "取消".
const DialogCaptions g_dialogs[] = {
    {PLUGIN_TEXT("Version"), {"\xCA\xC7", "\xB7\xF1"}},
    {PLUGIN_TEXT("Runing"), {"\xC1\xA2\xBC\xB4\xB0\xB2\xD7\xB0", "\xCF\xC2\xB4\xCE\xD4\xD9\xCB\xB5"}},
    {PLUGIN_TEXT("DiskSpace"), {"\xD2\xD1\xC9\xBE\xB3\xFD\x2C\xD6\xD8\xCA\xD4",
                                "\xD1\xA1\xD4\xF1\xC6\xE4\xCB\xFB\xC2\xB7\xBE\xB6"}},
    {PLUGIN_TEXT("Warning"), {"\xC8\xB7\xB6\xA8", "\xC8\xA1\xCF\xFB"}},
};
const int DialogCount = sizeof(g_dialogs) / sizeof(g_dialogs[0]);

// The script's captions, left and right, in the dialogs' order; an empty one
// means the built-in caption. On the heap: a static buffer would be stored
// whole in the DLL file. A dialog on the install thread reads them while a
// page's function may set them: each side takes RegistryLock, and the
// window text is set only after the copy, outside it.
OwnedText g_scriptCaptions[DialogCount][2];

bool SameText(const PluginChar* a, const PluginChar* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

}  // namespace

void SetDialogCaption(HWND button, DialogKind dialog, CaptionSide side) {
    PluginChar script[1024];
    {
        Locked locked(RegistryLock);
        CopyText(script, g_scriptCaptions[dialog][side].c_str(), TEXT_ROOM(script));
    }
    if (script[0]) SetScriptText(button, script);
    else SetBuiltInText(button, g_dialogs[dialog].builtIn[side]);
}

void SetScriptCaptions(const PluginChar* name, const PluginChar* left, const PluginChar* right) {
    // Both or neither: a pair half replaced would ask a question of its own.
    OwnedText newLeft, newRight;
    if (!newLeft.Set(left) || !newRight.Set(right)) return;
    Locked locked(RegistryLock);
    for (int i = 0; i < DialogCount; ++i)
        if (SameText(g_dialogs[i].name, name)) {
            g_scriptCaptions[i][0].Swap(newLeft);
            g_scriptCaptions[i][1].Swap(newRight);
            return;
        }
}
