// An installer window's background, stretched from an image file over the
// whole window; pressing it drags the installer window.
#pragma once
#include "core/SkinWindow.h"
#include "core/OwnedText.h"

class DialogSkin : public SkinWindow {
public:
    static const char* const TypeName;

    explicit DialogSkin(int autoDelete);
    ~DialogSkin() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Registers, then subclasses; false, and nothing attached, when either
    // cannot be done. The caller has checked that the window exists.
    bool Attach(HWND window, const PluginChar* path);
    void DrawBackground(HWND window, HDC dc);

    OwnedText imagePath;
};
