// An installer window's background, stretched from an image file over the
// whole window; pressing it drags the installer window.
#pragma once
#include "core/SkinWindow.h"
#include "core/OwnedText.h"
#include "core/Picture.h"

class SkinBackground : public SkinWindow {
public:
    static const char* const TypeName;

    SkinBackground();
    ~SkinBackground() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The stock window, still dragged by its body.
    LRESULT StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Registers, then subclasses; false, and nothing attached, when either
    // cannot be done. The caller has checked that the window exists.
    bool Attach(HWND window, const PluginChar* path);
    // A new image for an attached window, shown at once with everything on
    // it. False, and the old one kept, without memory for the path.
    bool SetImage(const PluginChar* path);
    // False, and nothing drawn, when the image cannot be loaded.
    bool DrawBackground(HWND window, HDC dc);

    OwnedText imagePath;
    // The image at the window's size, as the last paint drew it.
    KeptPicture background;
    // The image could not be loaded at the last paint: the window paints
    // and erases as it would unskinned.
    bool stockLook;

private:
    LRESULT PaintStockLook(WPARAM wParam, LPARAM lParam);
    LRESULT Drag(WPARAM wParam, LPARAM lParam);
};
