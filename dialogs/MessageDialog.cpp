#include "dialogs/MessageDialog.h"
#include <string.h>
#include "core/ImageSource.h"
#include "core/WindowCalls.h"
#include "dialogs/DialogRegistry.h"
#include "plugin/Globals.h"

using namespace Gdiplus::DllExports;

MessageDialog::MessageDialog(HWND owner_, int autoDelete_)
    : hwnd(nullptr), mainFont(nullptr), detailFont(nullptr), autoDelete(autoDelete_), owner(owner_) {
    memset(fontFace, 0, sizeof(fontFace));
    memcpy(fontFace, "\xCB\xCE\xCC\xE5", 4);  // "宋体" in code page 936
}

MessageDialog::~MessageDialog() {
    if (detailFont) DeleteObject(detailFont);
    if (mainFont) DeleteObject(mainFont);
}

INT_PTR MessageDialog::DoModal() {
    return DialogBoxFromTemplate(g_moduleInstance, 101, owner, MessageDialogProc, (LPARAM)this);
}

BOOL MessageDialog::OnInitDialog(HWND window) {
    hwnd = window;
    RegisterDialog(window, this);
    // The primary screen only: the work area and the owner's monitor do not count.
    int x = (GetSystemMetrics(SM_CXSCREEN) - DialogWidth) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - DialogHeight) / 2;
    MoveWindow(window, x, y, DialogWidth, DialogHeight, TRUE);
    // The window owns the region from here on.
    SetWindowRgn(window, CreateRoundRectRgn(1, 1, DialogWidth, DialogHeight, 4, 4), TRUE);
    SetScriptText(window, titleText.c_str());
    return TRUE;
}

void MessageDialog::DrawBackground(HWND window, HDC dc) {
    // Without border or caption the outer size is the client size.
    DrawFileOverWindow(window, dc, backgroundFile.c_str());
}
