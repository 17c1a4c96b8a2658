// SetDlgBtnText and the table of captions the four dialogs read.
#include "dialogs/DialogCaptions.h"
#include <string.h>
#include "core/OwnedText.h"
#include "core/WindowCalls.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct DialogCaptions {
    const PluginChar* name;  // as the script names the dialog
    const char* builtIn[2];  // left, right; code page 936 bytes
};

// The built-in captions are the dialogs' own, so they also find their entry.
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
// whole in the DLL file.
OwnedText g_scriptCaptions[DialogCount][2];

bool SameText(const PluginChar* a, const PluginChar* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

}  // namespace

void SetDialogCaption(HWND button, const char* builtInCaption) {
    for (int i = 0; i < DialogCount; ++i)
        for (int side = 0; side < 2; ++side)
            if (!strcmp(g_dialogs[i].builtIn[side], builtInCaption) && g_scriptCaptions[i][side].c_str()[0]) {
                SetScriptText(button, g_scriptCaptions[i][side].c_str());
                return;
            }
    SetBuiltInText(button, builtInCaption);
}

// Takes all three values whatever the name, so the stack stays balanced;
// an unknown name changes nothing.
POMEREL_EXPORT SetDlgBtnText(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    PluginChar name[1024] = {0};
    PluginChar texts[2][1024] = {{0}};
    PopStringN(name, TEXT_ROOM(name));
    PopStringN(texts[0], TEXT_ROOM(texts[0]));
    PopStringN(texts[1], TEXT_ROOM(texts[1]));
    for (int i = 0; i < DialogCount; ++i)
        if (SameText(g_dialogs[i].name, name)) {
            g_scriptCaptions[i][0].Set(texts[0]);
            g_scriptCaptions[i][1].Set(texts[1]);
        }
}
