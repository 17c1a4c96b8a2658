// The frame shared by the four message dialogs: template 101, centred on the
// installer's monitor, rounded, painted from an image file, dragged by its body.
#pragma once
#include <windows.h>
#include "core/OwnedText.h"
#include "core/Picture.h"

class MessageDialog {
public:
    explicit MessageDialog(HWND owner);
    virtual ~MessageDialog();
    // 1 or 2 when the user answered; the platform's failure value (0 or -1)
    // when the dialog could not be created.
    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog(HWND window);
    virtual void DrawBackground(HWND window, HDC dc);

    HWND hwnd;
    HFONT mainFont;
    HFONT detailFont;
    char fontFace[32];
    OwnedText titleText;
    OwnedText backgroundFile;
    OwnedText messageText;
    OwnedText detailText;
    HWND owner;
    // Whether the last paint showed the background image; without it the
    // dialog is plain white and its title is drawn dark.
    bool backgroundDrawn;
    // The background image at the dialog's size, as the last paint drew it.
    KeptPicture backgroundPicture;
};

INT_PTR CALLBACK MessageDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Control ids of template 101.
enum DialogControl {
    IdTitle = 1001,
    IdMinimise = 1002,
    IdClose = 1003,
    IdWarningIcon = 1004,
    IdMessage = 1005,
    IdDetail = 1006,
    IdLeftButton = 1007,
    IdRightButton = 1008,
    IdErrorIcon = 1009,
};

// Every dialog window is this size, in pixels at 96 DPI.
const int DialogWidth = 335;
const int DialogHeight = 191;
// A length of the 96 DPI layout at the screen's DPI; unchanged at 96 or less.
int DialogScale(int pixels);
