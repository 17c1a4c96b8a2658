#include "controls/SkinLabel.h"
#include "core/ControlRegistry.h"
#include "controls/WindowText.h"
#include "core/WindowCalls.h"

SkinLabel::SkinLabel(int autoDelete_) : SkinWindow(autoDelete_) { typeName = "Label"; }

SkinLabel::~SkinLabel() {}

bool SkinLabel::Attach(HWND window) {
    hwnd = window;
    return Subclass();
}

void SkinLabel::PaintText(HDC dc) {
    WCHAR text[1024] = {0};
    GetWindowTextW(hwnd, text, 1024);
    RECT r;
    GetWindowRect(hwnd, &r);
    COLORREF color = GetTextColor(dc);
    Gdiplus::ARGB argb = 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    TextLayout layout = {(float)(r.right - r.left), (float)(r.bottom - r.top), Gdiplus::StringAlignmentNear, false};
    DrawWindowText(dc, hwnd, text, -1, layout, argb);
}

LRESULT SkinLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        PaintText(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return Forward(message, wParam, lParam);
}
