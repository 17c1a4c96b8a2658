#include "controls/SkinButton.h"
#include <commctrl.h>
#include "controls/ControlState.h"
#include "core/ControlRegistry.h"
#include "controls/WindowText.h"

using namespace Gdiplus::DllExports;

const char* const SkinButton::TypeName = "Button";

SkinButton::SkinButton(int autoDelete_)
    : StateSkin(autoDelete_), image(nullptr), useResourceImage(1) {
    typeName = TypeName;
}

SkinButton::~SkinButton() { delete image; }

int SkinButton::SetSkinFromFile(HWND window, const PluginChar* path, bool attach) {
    if (!IsWindow(window)) return 0;
    // Without its file a skinned button would paint nothing but its caption.
    if (!imagePath.Set(path)) return 0;
    hwnd = window;
    useResourceImage = 0;
    if (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) state = StateDisabled;
    if (attach) return HookWndProc() ? 1 : 0;
    return 1;
}

int SkinButton::SetSkinFromResource(HWND window, int resourceId) {
    if (!IsWindow(window)) return 0;
    hwnd = window;
    useResourceImage = 1;
    delete image;
    image = nullptr;
    if (!LoadResourceImage(resourceId, "JPEG", &image)) return 0;
    if (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) state = StateDisabled;
    return HookWndProc() ? 1 : 0;
}

int ButtonFrame(unsigned s) {
    if (s & StateDisabled) return 3;
    if (s & StatePressed) return 2;
    if (s & StateHover) return 1;
    if (s & StateFocused) return 4;
    return 0;
}

void SkinButton::Paint(HDC dc) {
    if (!dc) return;
    if (useResourceImage) {
        PaintStateImage(dc, image ? image->image : nullptr);
    } else {
        GpImage* sprite = LoadFileImage(imagePath.c_str());
        PaintStateImage(dc, sprite);
        if (sprite) GdipDisposeImage(sprite);
    }
    PaintCaption(dc);
}

void SkinButton::PaintStateImage(HDC dc, GpImage* sprite) {
    if (!sprite) return;
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    UINT width, height;
    ImageSize(sprite, &width, &height);
    UINT frameHeight = height / 5;
    // A zero-sized source would make GDI+ draw nothing anyway.
    if (graphics && frameHeight && width)
        GdipDrawImagePointRectI(graphics, sprite, 0, 0, 0, ButtonFrame(state) * frameHeight, width, frameHeight,
                                Gdiplus::UnitPixel);
    if (graphics) GdipDeleteGraphics(graphics);
}

void SkinButton::PaintCaption(HDC dc) {
    WCHAR text[256] = {0};
    GetWindowTextW(hwnd, text, 256);
    RECT client;
    GetClientRect(hwnd, &client);
    TextLayout layout = {(float)(client.right - client.left), (float)(client.bottom - client.top),
                         Gdiplus::StringAlignmentCenter, true};
    DrawWindowText(dc, hwnd, text, lstrlenW(text), layout, 0xFFFFFFFF);
}

bool SkinButton::IsCursorInside() const { return ::IsCursorInside(hwnd); }

LRESULT SkinButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result;
    if (HandleShared(message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_SETFOCUS:
        Forward(message, wParam, lParam);
        state |= StateFocused;
        return Repaint();
    case BM_SETSTATE:
        Forward(message, wParam, lParam);
        if (wParam) state |= StatePressed;
        else state &= ~StatePressed;
        return Repaint();
    case WM_LBUTTONUP: {
        // A release outside is not a click: the system procedure never sees it.
        HWND window = hwnd;
        if (IsCursorInside()) Forward(message, wParam, lParam);
        ReleaseCapture();
        if (!StillAttached(window)) return 0;
        return Repaint();
    }
    case WM_SETTEXT:
    case BM_SETSTYLE:
        // The system procedure paints its own look at once for these (a new
        // caption such as "Install", a new default button): paint ours again.
        result = Forward(message, wParam, lParam);
        Repaint();
        return result;
    default:
        return Forward(message, wParam, lParam);
    }
}
