// Plain windows for tests: a hidden parent and controls in it.
#pragma once
#include <windows.h>

// A top-level window; `style` decides its frame.
HWND MakeTopWindow(DWORD style, int x, int y, int width, int height, const char* title = "pomerel test");
// A child control of class `cls` with the given text, Tahoma 8 pt as NSIS gives its controls.
HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int width, int height,
               int id = 100);
// Fills the window's client area with one colour, outside any paint.
void FillClient(HWND window, COLORREF color);
// A modeless dialog with no controls of its own, as an installer's page is,
// shown at the given screen rectangle.
HWND MakePageDialog(DLGPROC procedure, int x, int y, int width, int height);
// The font MakeChild sets; owned by the test process for its whole life.
HFONT TestFont();

// While it lives, new common controls are comctl32 6's themed ones, as in an
// installer built with `XPStyle on`.
class ThemedControls {
public:
    ThemedControls();
    ~ThemedControls();
    ThemedControls(const ThemedControls&) = delete;
    ThemedControls& operator=(const ThemedControls&) = delete;

private:
    HANDLE context;
    ULONG_PTR cookie;
};
