#include "dialogs/DialogColors.h"
#include "core/ColorText.h"
#include "core/Lock.h"

namespace {

// The script's, as ARGB; 0 is none given. Set from the install thread while
// a dialog on the window thread reads them: under RegistryLock.
DWORD g_scriptColors[DialogTextCount];

}  // namespace

void SetScriptTextColors(const PluginChar* const texts[DialogTextCount]) {
    DWORD colors[DialogTextCount];
    for (int i = 0; i < DialogTextCount; ++i) colors[i] = ColorOr(texts[i], 0);
    Locked locked(RegistryLock);
    for (int i = 0; i < DialogTextCount; ++i) g_scriptColors[i] = colors[i];
}

COLORREF DialogTextColor(DialogText text, bool overPicture) {
    if (overPicture) {
        DWORD script;
        {
            Locked locked(RegistryLock);
            script = g_scriptColors[text];
        }
        if (script) return ToColorRef(script);
    }
    switch (text) {
    case TitleColor: return overPicture ? RGB(255, 255, 255) : RGB(0, 0, 0);
    case MessageColor: return RGB(255, 0, 0);
    default: return RGB(0, 0, 0);
    }
}
