// A push button painted from a five-frame sprite, its caption centred in white.
#pragma once
#include "controls/StateSkin.h"
#include "core/OwnedText.h"
#include "core/NineParts.h"
#include "core/Picture.h"

class SkinButton : public StateSkin {
public:
    static const char* const TypeName;

    explicit SkinButton(int autoDelete);
    ~SkinButton() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Resource mode. 1 when the window was taken over; 0 (nothing attached)
    // when it is no window or the resource cannot be read.
    int SetSkinFromResource(HWND window, int resourceId);
    // File mode. 1 when the window was taken over.
    int SetSkinFromFile(HWND window, const PluginChar* path);
    // A new sprite file for an attached button, shown at once. False, and
    // the old one kept, without memory for the path.
    bool SetImage(const PluginChar* path);

    void Paint(HDC dc) override;
    // The frame `state` chooses, over the whole client area.
    void PaintStateImage(HDC dc);
    void PaintCaption(HDC dc);
    bool IsCursorInside() const;

    OwnedText imagePath;
    // Resource mode's sprite; the image store keeps it decoded for the run.
    int resourceId;
    int useResourceImage;
    // Of the sprite's frames, from the file's name.
    FrameBorder border;
    // The frames at the button's size, each made when it is first shown.
    KeptPicture frames[5];
};

// The frame a state word paints: disabled 3, pressed 2, hover 1, focused 4, else 0.
int ButtonFrame(unsigned state);
