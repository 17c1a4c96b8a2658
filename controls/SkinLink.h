// A static text drawn as a hyperlink in state colours; a click runs a script
// function through the installer's services. For the keyboard it is a push
// button that is not the default one: a tab stop that takes the focus at a
// press, runs its function for Enter and Space while it has the focus, and
// shows the focus by the system's rule (controls/FocusCue.h).
#pragma once
#include "controls/StateSkin.h"
#include "controls/WindowText.h"
#include "plugin/PluginApi.h"

class SkinLink : public StateSkin {
public:
    static const char* const TypeName;

    SkinLink();
    ~SkinLink() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A stock static that still runs the script's function when clicked,
    // and takes the focus and its keys as in its own look.
    LRESULT StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A link, named by its text; its default action runs the function.
    bool TellAccessible(AccessibleFacts* facts) override;
    void DoDefaultAction() override;

    // False, and nothing attached, when the window cannot be taken over. The
    // window joins the tab order (WS_TABSTOP) for good: the static keeps it
    // when the skin is given back.
    bool Attach(HWND window, ExtraParameters* extra, int clickFunction);
    void PaintText(HDC dc);
    void Paint(HDC dc) override { PaintText(dc); }
    // The script's colours, normal, hover, pressed, disabled (an empty or
    // unreadable one keeps the built-in colour); focused shows the normal
    // one given. Shown at once.
    void SetColors(const PluginChar* const texts[4]);

    ExtraParameters* extra;  // the host's, not owned
    int clickFunction;       // counted from 1; 0 is none

private:
    LRESULT ButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    // Enter, and Space down then up, as on a focused push button.
    LRESULT Key(UINT message, WPARAM wParam, LPARAM lParam);
    // The script's function. May release the link.
    void Run();
    // The rectangle the focus cue goes round: the text's lines.
    RECT TextBox(HDC dc);
    bool spaceHeld;     // Space went down on the focused link
};

// The built-in text colour of a state word: disabled, pressed, hover,
// focused, normal.
Gdiplus::ARGB LinkColor(unsigned state);
