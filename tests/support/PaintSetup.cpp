/*
 * Sets up a window with a known font and draws text straight through GDI+ as a reference to
 * compare with. The reference takes its font from the same HFONT a TextWindow holds, so both sides
 * describe one face and size.
 */
#include "support/PaintSetup.h"
#include <gdiplus.h>
#include <vector>
#include "support/TempDir.h"

TextWindow::TextWindow(const char* text, int w, int h, int pixels, const char* face, DWORD style) {
    // A popup without a border has a client area as large as the window, so w and h need no
    // adjustment.
    hwnd = CreateWindowExA(0, "STATIC", text, WS_POPUP | style, 0, 0, w, h, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    // The negative height asks for character height rather than cell height.
    font = CreateFontA(-pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, face);
    SendMessageA(hwnd, WM_SETFONT, (WPARAM)font, 0);
}

TextWindow::~TextWindow() {
    // The control does not own the font set on it, so the window goes first and the font after it.
    DestroyWindow(hwnd);
    DeleteObject(font);
}

void DrawReferenceText(HDC dc, HFONT font, const wchar_t* text, int w, int h) {
    using namespace Gdiplus::DllExports;
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    LOGFONTA description;
    // GDI+ builds its font from this description, not from the handle.
    GetObjectA(font, sizeof(description), &description);
    Gdiplus::GpFont* gpFont = nullptr;
    GdipCreateFontFromLogfontA(dc, &description, &gpFont);
    Gdiplus::GpStringFormat* format = nullptr;
    GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
    GdipSetStringFormatAlign(format, Gdiplus::StringAlignmentCenter);
    GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentCenter);
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(0xFF000000, &brush);
    Gdiplus::RectF rect(0, 0, (float)w, (float)h);
    GdipDrawString(graphics, text, -1, gpFont, &rect, format, (Gdiplus::GpBrush*)brush);
    GdipDeleteBrush((Gdiplus::GpBrush*)brush);
    GdipDeleteStringFormat(format);
    GdipDeleteFont(gpFont);
    GdipDeleteGraphics(graphics);
}
