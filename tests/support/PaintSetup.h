// What a white-box paint test needs: GDI+ started, a hidden window of a
// given client size with a TrueType font, and solid image files.
#pragma once
#include <windows.h>
#include <string>
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"

// A hidden borderless STATIC window whose client area is w x h, with the font
// `face` at `pixels` height (WM_GETFONT answers it). Destroys both.
class TextWindow {
public:
    TextWindow(const char* text, int w, int h, int pixels = 16, const char* face = "Tahoma", DWORD style = 0);
    ~TextWindow();
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;
    HWND hwnd;
    HFONT font;
};

// The text as bare GDI+ draws it: the font, centred both ways in
// (0, 0, w, h), black, on a graphics object of its own.
void DrawReferenceText(HDC dc, HFONT font, const wchar_t* text, int w, int h);
