// The font a control's text is drawn in.
#pragma once
#include <windows.h>
#include <gdiplus.h>

// The window's own font (WM_GETFONT), else the one in the device context, as
// a stock control draws; the system's message font where GDI+ refuses that
// one (a raster font). Null when GDI+ takes none.
Gdiplus::GpFont* CreateWindowFont(HDC dc, HWND hwnd);
