// A progress bar painted by the plug-in, in the built-in gradient look or from
// two image files. The stock control underneath keeps range and position and
// answers every progress message; each paint reads them from it first.
#pragma once
#include "controls/ProgressPainting.h"

class SkinProgress : public ProgressBar {
public:
    static const char* const TypeName;

    SkinProgress();
    ~SkinProgress() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A progress bar whose value is the percentage it paints.
    bool TellAccessible(AccessibleFacts* facts) override;

    // False, and nothing attached, when the window cannot be taken over.
    bool AttachDefault(HWND window);
    bool AttachImages(HWND window, const PluginChar* backgroundFile, const PluginChar* fillFile);

    // The percentage clients were last told of ("50%"): a change raises an
    // event only when the painted text changes.
    WCHAR toldPercent[32];

private:
    bool Attach(HWND window);
    // Tells clients when the percentage a move of the bar paints changed.
    void TellMove();
    // False when the window went with the object meanwhile.
    bool ReadStockState();
};

// What InitProgress and SetProgressSkin ask for: no paths for the default look.
struct ProgressJob {
    HWND window;
    const PluginChar* background;
    const PluginChar* fill;
};
// Skins a bar that has no skin; one skinned already keeps its look.
void SkinProgressBar(const ProgressJob& job);
