// The one dialog procedure of every message dialog.
#include "dialogs/MessageDialog.h"
#include "dialogs/DialogColors.h"
#include "dialogs/DialogIcon.h"
#include "dialogs/DialogRegistry.h"
#include "core/AccessibleObject.h"
#include "core/HighContrast.h"
#include <oleacc.h>

static INT_PTR OnCommand(HWND window, int id) {
    switch (id) {
    case IDOK:
    case IdLeftButton:
        EndDialog(window, 1);
        return 1;
    case IDCANCEL:
    case IdClose:
    case IdRightButton:
        EndDialog(window, 2);
        return 1;
    case IdMinimise:
        ShowWindow(window, SW_SHOWMINIMIZED);
        return 0;
    default:
        return 0;
    }
}

// The icon statics load their bitmaps from the template, and the platform's
// static control does not free them: take each one back and delete it.
static void ReleaseIconBitmaps(HWND window) {
    static const int icons[] = {IdWarningIcon, IdErrorIcon};
    for (int id : icons) {
        HGDIOBJ bitmap = (HGDIOBJ)SendDlgItemMessageA(window, id, STM_SETIMAGE, IMAGE_BITMAP, 0);
        if (bitmap) DeleteObject(bitmap);
    }
}

static INT_PTR OnColorStatic(HWND window, HDC dc, HWND control) {
    if (HighContrastOn()) {
        // Every text in the system's colours, on the system's window colour.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return (INT_PTR)GetSysColorBrush(COLOR_WINDOW);
    }
    SetBkMode(dc, TRANSPARENT);
    MessageDialog* dialog = FindDialog(window);
    bool overPicture = !dialog || dialog->backgroundDrawn;
    // Any other static is black.
    COLORREF color = RGB(0, 0, 0);
    switch (GetDlgCtrlID(control)) {
    case IdTitle: color = DialogTextColor(TitleColor, overPicture); break;
    case IdMessage: color = DialogTextColor(MessageColor, overPicture); break;
    case IdDetail: color = DialogTextColor(DetailColor, overPicture); break;
    }
    SetTextColor(dc, color);
    // No fill: the background image shows through.
    return (INT_PTR)GetStockObject(NULL_BRUSH);
}

// A dialog named by its title; its texts, buttons and icon answer for
// themselves.
static INT_PTR Answer(HWND window, LRESULT result) {
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

static INT_PTR OnAccessible(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) {
        LRESULT result;
        return AnswerGetObject(window, wParam, lParam, &result) ? Answer(window, result) : FALSE;
    }
    AccessibleFacts* facts = (AccessibleFacts*)lParam;
    facts->role = ROLE_SYSTEM_DIALOG;
    facts->state = STATE_SYSTEM_FOCUSABLE;
    NameFromText(window, facts->name, 260, false);
    return Answer(window, 1);
}

INT_PTR CALLBACK MessageDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) return 0;
    switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT: {
        // The second for a button whose art has alpha: what lies beneath it.
        PAINTSTRUCT ps;
        HDC dc = message == WM_PAINT ? BeginPaint(window, &ps) : (HDC)wParam;
        if (MessageDialog* dialog = FindDialog(window)) {
            dialog->DrawBackground(window, dc);
            DrawDialogIcons(window, dc);
        }
        if (message == WM_PAINT) EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        ReleaseIconBitmaps(window);
        return 0;
    case WM_NCDESTROY: {
        // The export that showed the dialog owns it.
        UnregisterDialog(window);
        return 0;
    }
    case WM_INITDIALOG: {
        MessageDialog* dialog = (MessageDialog*)lParam;
        return dialog ? dialog->OnInitDialog(window) : 0;
    }
    case WM_COMMAND:
        return OnCommand(window, LOWORD(wParam));
    case WM_CTLCOLORSTATIC:
        return OnColorStatic(window, (HDC)wParam, (HWND)lParam);
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        // High contrast on or off: the frame, its texts and its buttons.
        RefreshHighContrast();
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return 0;
    case WM_SHOWWINDOW:
        // As a system message box: clients hear that an alert is up.
        if (wParam) RaiseAccessibleEvent(window, EVENT_SYSTEM_ALERT);
        return 0;
    case WM_GETOBJECT:
        return OnAccessible(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        // The platform's move loop, as if the press were on a caption.
        SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
        return 0;
    default:
        if (IsFactsQuestion(message, wParam, lParam)) return OnAccessible(window, message, wParam, lParam);
        return 0;
    }
}
