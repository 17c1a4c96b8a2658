#include "core/HighContrast.h"
#include "core/ControlRegistry.h"

namespace {

// -1 not read yet, else 0 or 1. Windows of several threads read it.
volatile LONG g_highContrast = -1;

LONG ReadSetting() {
    HIGHCONTRASTA setting = {sizeof(setting), 0, nullptr};
    return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
}

// Only invalidates: a window of another thread paints on its own thread.
void RedrawEverySkin() {
    HWND window;
    SkinWindow* object;
    for (UINT_PTR from = 0; NextSkinWindow(from, &window, &object); from = (UINT_PTR)window + 1)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

bool HighContrastOn() {
    if (g_highContrast < 0) InterlockedExchange(&g_highContrast, ReadSetting());
    return g_highContrast > 0;
}

void RefreshHighContrast() {
    LONG now = ReadSetting();
    // The first reading is no change: every skin paints in that look anyway.
    LONG before = InterlockedExchange(&g_highContrast, now);
    if (before >= 0 && before != now) RedrawEverySkin();
}

bool IsSettingMessage(UINT message) {
    return message == WM_SETTINGCHANGE || message == WM_SYSCOLORCHANGE || message == WM_THEMECHANGED;
}
