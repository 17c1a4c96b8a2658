#include <new>
#include "dialogs/DialogLayout.h"
#include "dialogs/DialogCaptions.h"
#include <string.h>
#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "core/WindowCalls.h"

static HWND Place(HWND dialog, int id, int x, int y, int width, int height, BOOL repaint) {
    HWND control = GetDlgItem(dialog, id);
    MoveWindow(control, x, y, width, height, repaint);
    return control;
}

static HFONT CreateDialogFont(WindowLogFont& font, const char* face) {
    font.lfHeight = -12;
    font.lfWeight = 400;
    SetBuiltInFace(font, face);
    return CreateWindowLogFont(&font);
}

// The button deletes itself with its window once it has taken it over.
static void SkinFromResource(HWND control, int resourceId) {
    SkinButton* button = new (std::nothrow) SkinButton(1);
    if (button && !button->SetSkinFromResource(control, resourceId)) delete button;
}

static void SetFont(HWND control, HFONT font) { SendMessageA(control, WM_SETFONT, (WPARAM)font, FALSE); }

void LayOutDialog(MessageDialog& dialog, const DialogLook& look) {
    HWND window = dialog.hwnd;
    // The template's font (9 point, character set 134) gives the rest of the description.
    WindowLogFont font;
    memset(&font, 0, sizeof(font));
    HFONT templateFont = (HFONT)SendMessageA(window, WM_GETFONT, 0, 0);
    if (templateFont) GetWindowLogFont(templateFont, sizeof(font), &font);

    HWND title = Place(window, IdTitle, 12, 12, 138, 24, TRUE);
    SetScriptText(title, dialog.titleText.c_str());
    dialog.mainFont = CreateDialogFont(font, dialog.fontFace);
    SetFont(title, dialog.mainFont);

    HWND message = Place(window, IdMessage, 90, look.messageTop, 200, 24, TRUE);
    SetScriptText(message, dialog.messageText.c_str());
    SetFont(message, dialog.mainFont);

    HWND detail = Place(window, IdDetail, 90, 92, 200, 36, TRUE);
    if (look.detailLine) {
        SetScriptText(detail, dialog.detailText.c_str());
        SkinLabel* label = detail ? new (std::nothrow) SkinLabel(1) : nullptr;
        if (label) label->Attach(detail);
    } else {
        ShowWindow(detail, SW_HIDE);
    }
    dialog.detailFont = CreateDialogFont(font, dialog.fontFace);
    SetFont(detail, dialog.detailFont);

    ShowWindow(Place(window, IdWarningIcon, 29, 69, 45, 40, TRUE), look.warningIcon ? SW_SHOW : SW_HIDE);
    ShowWindow(Place(window, IdErrorIcon, 29, 69, 43, 45, TRUE), look.warningIcon ? SW_HIDE : SW_SHOW);

    HWND minimise = Place(window, IdMinimise, 279, 14, 12, 10, FALSE);
    SkinFromResource(minimise, 109);
    ShowWindow(minimise, SW_HIDE);
    SkinFromResource(Place(window, IdClose, 307, 14, 12, 10, FALSE), 108);

    // Captions first: the button paints the text it finds.
    HWND left = Place(window, IdLeftButton, 138, 143, 85, 30, FALSE);
    SetDialogCaption(left, look.leftCaption);
    SkinFromResource(left, 112);
    HWND right = Place(window, IdRightButton, 229, 143, 85, 30, FALSE);
    SetDialogCaption(right, look.rightCaption);
    SkinFromResource(right, 112);
}
