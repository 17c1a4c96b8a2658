#include <new>
#include "dialogs/DialogLayout.h"
#include "core/BuiltInArt.h"
#include "dialogs/DialogCaptions.h"
#include <string.h>
#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "core/WindowCalls.h"
#include "dialogs/DialogIcon.h"
#include "dialogs/DialogLines.h"

// The rectangle is the 96 DPI one; it grows with the screen's DPI.
static HWND Place(HWND dialog, int id, int x, int y, int width, int height, BOOL repaint) {
    HWND control = GetDlgItem(dialog, id);
    MoveWindow(control, DialogScale(x), DialogScale(y), DialogScale(width), DialogScale(height), repaint);
    return control;
}

const int DetailTop = 92;

static HFONT CreateDialogFont(WindowLogFont& font, const char* face) {
    font.lfHeight = -DialogScale(12);
    font.lfWeight = 400;
    SetBuiltInFace(font, face);
    return CreateWindowLogFont(&font);
}

// The button deletes itself with its window once it has taken it over.
// The buttons keep their frame's border; the close and minimise boxes are
// a mark over the whole box, scaled as a whole.
// They have no caption: `name` is what accessibility clients call them.
static void SkinFromBuiltInArt(HWND control, int builtInSprite, bool whole = false, const PluginChar* name = nullptr) {
    SkinButton* button = new (std::nothrow) SkinButton();
    if (!button) return;
    if (whole) button->border = FrameBorder{0, 0, 0, 0};
    // Without memory for it the box stays unnamed, as the stock one would be.
    if (name) (void)button->accName.Set(name);
    if (!button->SetSkinFromBuiltInArt(control, builtInSprite)) delete button;
}

static void SetFont(HWND control, HFONT font) { SendMessageA(control, WM_SETFONT, (WPARAM)font, FALSE); }

// As in a system message box: the left button is the default and has the
// focus, so Enter and Space answer it; Tab goes on to the right button and
// the close box. The template's owner-drawn left button could not be the
// default: it becomes a push button (the skin paints it all the same).
static void FocusLeftButton(HWND dialog) {
    HWND left = GetDlgItem(dialog, IdLeftButton);
    SendMessageA(left, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
    SendMessageA(dialog, DM_SETDEFID, IdLeftButton, 0);
    SetFocus(left);
}

void LayOutDialog(MessageDialog& dialog, const DialogLook& look) {
    HWND window = dialog.hwnd;
    // The template's font (9 point, character set 134) gives the rest of the description.
    WindowLogFont font;
    memset(&font, 0, sizeof(font));
    HFONT templateFont = (HFONT)SendMessageA(window, WM_GETFONT, 0, 0);
    if (templateFont) GetWindowLogFont(templateFont, sizeof(font), &font);

    HWND title = Place(window, IdTitle, 12, 12, 138, 24, TRUE);
    SetScriptText(title, dialog.titleText.c_str());
    LayOutDialogLines(title, 0);
    dialog.mainFont = CreateDialogFont(font, dialog.fontFace);
    SetFont(title, dialog.mainFont);

    HWND message = Place(window, IdMessage, 90, look.messageTop, 200, 24, TRUE);
    SetScriptText(message, dialog.messageText.c_str());
    // Its lines end where the detail line begins.
    LayOutDialogLines(message, look.detailLine ? DialogScale(DetailTop) - DialogScale(look.messageTop) : 0);
    SetFont(message, dialog.mainFont);

    HWND detail = Place(window, IdDetail, 90, DetailTop, 200, 36, TRUE);
    if (look.detailLine) {
        SetScriptText(detail, dialog.detailText.c_str());
        SkinLabel* label = detail ? new (std::nothrow) SkinLabel() : nullptr;
        // Not taken over: nothing else would ever release it.
        if (label && !label->Attach(detail)) delete label;
    } else {
        ShowWindow(detail, SW_HIDE);
    }
    dialog.detailFont = CreateDialogFont(font, dialog.fontFace);
    SetFont(detail, dialog.detailFont);

    HWND warningIcon = Place(window, IdWarningIcon, 29, 69, 45, 40, TRUE);
    KeepIconForDialog(warningIcon);
    ShowWindow(warningIcon, look.warningIcon ? SW_SHOW : SW_HIDE);
    HWND errorIcon = Place(window, IdErrorIcon, 29, 69, 43, 45, TRUE);
    KeepIconForDialog(errorIcon);
    ShowWindow(errorIcon, look.warningIcon ? SW_HIDE : SW_SHOW);

    HWND minimise = Place(window, IdMinimise, 279, 14, 12, 10, FALSE);
    SkinFromBuiltInArt(minimise, MinimiseSprite, true, PLUGIN_TEXT("Minimize"));
    ShowWindow(minimise, SW_HIDE);
    SkinFromBuiltInArt(Place(window, IdClose, 307, 14, 12, 10, FALSE), CloseSprite, true, PLUGIN_TEXT("Close"));

    // Captions first: the button paints the text it finds.
    HWND left = Place(window, IdLeftButton, 138, 143, 85, 30, FALSE);
    SetDialogCaption(left, look.kind, LeftCaption);
    SkinFromBuiltInArt(left, ButtonSprite);
    HWND right = Place(window, IdRightButton, 229, 143, 85, 30, FALSE);
    SetDialogCaption(right, look.kind, RightCaption);
    SkinFromBuiltInArt(right, ButtonSprite);

    FocusLeftButton(window);
}
