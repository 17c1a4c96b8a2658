#include "dialogs/DialogIcon.h"
#include <new>
#include "core/BuiltInArt.h"
#include "core/SkinWindow.h"
#include "dialogs/MessageDialog.h"

namespace {

class DialogIcon : public SkinWindow {
public:
    DialogIcon() : SkinWindow(1) { typeName = "Icon"; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_PAINT: {
            // Already on the screen: the dialog drew it with its background.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_WINDOWPOSCHANGED:
        case STM_SETIMAGE: {
            HWND window = hwnd;
            LRESULT result = Forward(message, wParam, lParam);
            if (!Released()) RedrawBeneath(window);
            return result;
        }
        default:
            return Forward(message, wParam, lParam);
        }
    }

private:
    // A moved, shown or changed icon: its dialog draws it anew where it is.
    static void RedrawBeneath(HWND window) {
        HWND dialog = GetParent(window);
        RECT r;
        if (!dialog || !IsWindowVisible(window) || !GetWindowRect(window, &r)) return;
        MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
        InvalidateRect(dialog, &r, FALSE);
    }
};

}  // namespace

void KeepIconForDialog(HWND icon) {
    DialogIcon* skin = icon ? new (std::nothrow) DialogIcon : nullptr;
    if (!skin) return;
    skin->hwnd = icon;
    if (!skin->HookWndProc()) delete skin;
}

void DrawDialogIcons(HWND dialog, HDC dc) {
    const int icons[] = {IdWarningIcon, IdErrorIcon};
    for (int id : icons) {
        HWND icon = GetDlgItem(dialog, id);
        RECT r;
        if (!icon || !IsWindowVisible(icon) || !GetWindowRect(icon, &r)) continue;
        MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
        DrawIconShape(dc, id == IdWarningIcon ? WarningShape : ErrorShape, r);
    }
}
