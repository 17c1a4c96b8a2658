// A progress bar painted by the plug-in from its own copy of range and
// position, in the built-in gradient look or from two image files.
#pragma once
#include "core/SkinWindow.h"
#include "core/OwnedText.h"

enum ProgressLook { DefaultLook, ImageLook };

class SkinProgress : public SkinWindow {
public:
    explicit SkinProgress(int autoDelete);
    ~SkinProgress() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The stock bar is told the range and position the skin kept, and both
    // follow every change while it has the look.
    LRESULT StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LookChanged() override;

    // False, and nothing attached, when the window cannot be taken over.
    bool AttachDefault(HWND window);
    bool AttachImages(HWND window, const PluginChar* backgroundFile, const PluginChar* fillFile);

    int minimum;
    int maximum;
    int position;
    OwnedText backgroundFile;
    OwnedText fillFile;
    ProgressLook look;

private:
    bool Attach(HWND window);
};

// What InitProgress and SetProgressSkin ask for: no paths for the default look.
struct ProgressJob {
    HWND window;
    const PluginChar* background;
    const PluginChar* fill;
};
// Skins a bar that has no skin; one skinned already keeps its look. Run
// through RunSkinWork (core/WindowThread.h).
void SkinProgressBar(void* job);
