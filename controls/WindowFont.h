// The font a control's text is drawn in.
#pragma once
#include <windows.h>
#include <gdiplus.h>

// The window's own font (WM_GETFONT); without one, the system's message font,
// as a stock control draws with the system font then. Null when GDI+ takes
// neither.
Gdiplus::GpFont* CreateWindowFont(HDC dc, HWND hwnd);
