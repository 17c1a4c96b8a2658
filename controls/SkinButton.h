// A push button painted from a five-frame sprite, its caption centred in white
// or the script's colours, running the script's function at every click.
#pragma once
#include "controls/ParentBeneath.h"
#include "controls/StateSkin.h"
#include "core/OwnedText.h"
#include "core/NineParts.h"
#include "core/Picture.h"
#include "plugin/PluginApi.h"

class SkinButton : public StateSkin {
public:
    static const char* const TypeName;

    SkinButton();
    ~SkinButton() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A button given a name (an image button without a caption) is a push
    // button of that name; any other reads as the stock one.
    bool TellAccessible(AccessibleFacts* facts) override;
    void DoDefaultAction() override;

    // Built-in art (core/BuiltInArt.h). 1 when the window was taken over; 0
    // (nothing attached) when it is no window or no sprite of the art.
    int SetSkinFromBuiltInArt(HWND window, int builtInSprite);
    // File mode. 1 when the window was taken over.
    int SetSkinFromFile(HWND window, const PluginChar* path);
    // A new sprite file for an attached button, shown at once. False, and
    // the old one kept, without memory for the path.
    bool SetImage(const PluginChar* path);

    // The script's caption colours in the frames' order (an empty or
    // unreadable one keeps white, "none" draws no caption). Shown at once.
    void SetCaptionColors(const PluginChar* const texts[LookCount]);
    // The script function (counted from 1; 0 for none) that every stock click
    // of the button runs, through the host's services (controls/ClickNotice.h).
    void SetClickFunction(ExtraParameters* extra, int function);
    // The click hook saw a notice for this button: true when the button was
    // watching for one.
    bool NoticeClick();

    // The frame `state` chooses over the whole client area, and the caption;
    // a frame with alpha over what lies beneath. May release the button.
    void Paint(HDC dc) override;
    void PaintCaption(HDC dc);
    bool IsCursorInside() const;

    OwnedText imagePath;
    // The built-in art's sprite; the image store keeps it decoded for the run.
    int builtInSprite;
    int useBuiltInArt;
    // Of the sprite's frames, from the file's name.
    FrameBorder border;
    ExtraParameters* extra;  // the host's, not owned
    int clickFunction;
    // What accessibility clients call the button (SetAccName); empty: the
    // stock control names it by its caption.
    OwnedText accName;
    // The frames at the button's size, each made when it is first shown.
    KeptPicture frames[5];
    BeneathBitmap beneath;

private:
    // Forwards a message that can make the stock button click, watching for
    // its notice, and then runs the function for it. May release the button.
    LRESULT ForwardWatched(UINT message, WPARAM wParam, LPARAM lParam);
    // The dialog manager asks the focused button for its code before it
    // clicks it for Enter: the watch runs until the posted end.
    LRESULT WatchForEnter(WPARAM wParam, LPARAM lParam);
    void EndEnterWatch();
    // Runs the function once for a noticed click. May release the button.
    void RunNoticed();
    int watching;        // watches under way for this button
    DWORD enterWatch;    // the thread of the Enter watch under way; 0 none
    bool noticed;
};

// The frame a state word paints: disabled 3, pressed 2, hover 1, focused 4, else 0.
int ButtonFrame(unsigned state);
