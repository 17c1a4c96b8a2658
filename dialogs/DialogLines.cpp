#include "dialogs/DialogLines.h"
#include <new>

DialogLines::DialogLines(int areaHeight_) : areaHeight(areaHeight_) {}

LRESULT DialogLines::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return SkinLabel::WindowProc(message, wParam, lParam);
    HWND window = hwnd;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    // The colours come from the dialog, as they did for the stock static.
    SendMessageA(GetParent(window), WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)window);
    if (!Released()) PaintText(dc, areaHeight);
    EndPaint(window, &ps);
    return 0;
}

void LayOutDialogLines(HWND control, int areaHeight) {
    DialogLines* text = control ? new (std::nothrow) DialogLines(areaHeight) : nullptr;
    // Not taken over: nothing else would ever release it.
    if (text && !text->Attach(control)) delete text;
}
