#include "dialogs/DialogIcon.h"
#include <new>
#include <gdiplus.h>
#include "core/AccessibleObject.h"
#include "core/BuiltInArt.h"
#include <oleacc.h>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "dialogs/MessageDialog.h"

using namespace Gdiplus::DllExports;

namespace {

// Compared by address, not by spelling, before DrawDialogIcons casts a skin to DialogIcon.
const char* const IconTypeName = "Icon";

class DialogIcon : public SkinWindow {
public:
    DialogIcon() : drawn(nullptr), drawnWidth(0), drawnHeight(0) { typeName = IconTypeName; }
    ~DialogIcon() override {
        if (drawn) GdipDisposeImage((Gdiplus::GpImage*)drawn);
    }
    // The shape over `target` of the dialog's paint, drawn again only for
    // another size.
    void Paint(HDC dc, DialogIconShape shape, const RECT& target) {
        int width = target.right - target.left, height = target.bottom - target.top;
        if (!drawn || drawnWidth != width || drawnHeight != height) {
            if (drawn) GdipDisposeImage((Gdiplus::GpImage*)drawn);
            drawn = DrawIconShape(shape, width, height);
            drawnWidth = width;
            drawnHeight = height;
        }
        Gdiplus::GpGraphics* graphics = nullptr;
        if (!drawn || GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return;
        // Every pixel where it is.
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
        GdipDrawImageRectRectI(graphics, (Gdiplus::GpImage*)drawn, target.left, target.top, width, height, 0, 0,
                               width, height, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
        GdipDeleteGraphics(graphics);
    }
    // A picture without a name: the dialog's title and message say it all,
    // where the stock static would read its placeholder's resource text.
    bool TellAccessible(AccessibleFacts* facts) override {
        facts->role = ROLE_SYSTEM_GRAPHIC;
        return true;
    }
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
    Gdiplus::GpBitmap* drawn;
    int drawnWidth, drawnHeight;
    // A moved, shown or changed icon: its dialog draws it anew where it is.
    static void RedrawBeneath(HWND window) {
        HWND dialog = GetParent(window);
        RECT r;
        if (!dialog || !IsWindowVisible(window) || !GetWindowRect(window, &r)) return;
        // Two points, so both corners go from screen to dialog client coordinates.
        MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
        InvalidateRect(dialog, &r, FALSE);
    }
};

}  // namespace

void KeepIconForDialog(HWND icon) {
    DialogIcon* skin = icon ? new (std::nothrow) DialogIcon : nullptr;
    if (!skin) return;
    skin->hwnd = icon;
    // Without the hook nothing else holds the skin, so it is freed here.
    if (!skin->HookWndProc()) delete skin;
}

void DrawDialogIcons(HWND dialog, HDC dc) {
    const int icons[] = {IdWarningIcon, IdErrorIcon};
    for (int id : icons) {
        HWND icon = GetDlgItem(dialog, id);
        RECT r;
        if (!icon || !IsWindowVisible(icon) || !GetWindowRect(icon, &r)) continue;
        MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
        // Only a static the dialog took over is drawn over.
        SkinWindow* skin = FindSkinWindow(icon);
        if (skin && skin->typeName == IconTypeName)
            static_cast<DialogIcon*>(skin)->Paint(dc, id == IdWarningIcon ? WarningShape : ErrorShape, r);
    }
}
