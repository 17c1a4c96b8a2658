// High contrast: while the user has it on, every skin steps aside and its
// window looks and works as the stock control (UIWndProc decides, for every
// message); the dialogs paint in the system's colours. The setting is read
// again whenever a window hears of a change, and at every paint.
#pragma once
#include <windows.h>

// The setting as last read; read at the first call.
bool HighContrastOn();
// Reads the setting again. On a change every skinned window (with its
// children) is invalidated, so that each paints in its new look.
void RefreshHighContrast();
// The messages that tell top-level windows of a change of the setting.
bool IsSettingMessage(UINT message);
