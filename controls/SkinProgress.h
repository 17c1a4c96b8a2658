// A progress bar painted by the plug-in from its own copy of range and
// position, in the built-in gradient look or from two image files.
#pragma once
#include "core/SkinWindow.h"
#include "core/OwnedText.h"
#include "core/Picture.h"

enum ProgressLook { DefaultLook, ImageLook };

class SkinProgress : public SkinWindow {
public:
    explicit SkinProgress(int autoDelete);
    ~SkinProgress() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // False, and nothing attached, when the window cannot be taken over.
    bool AttachDefault(HWND window);
    bool AttachImages(HWND window, const PluginChar* backgroundFile, const PluginChar* fillFile);

    int minimum;
    int maximum;
    int position;
    OwnedText backgroundFile;
    OwnedText fillFile;
    ProgressLook look;
    // The image look's two pictures at the bar's size, as the last paint
    // drew them; the paint is a const view of the bar otherwise.
    mutable KeptPicture backgroundPicture;
    mutable KeptPicture fillPicture;

private:
    bool Attach(HWND window);
};
