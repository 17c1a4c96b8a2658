#include "dialogs/MessageDialog.h"
#include <string.h>
#include "core/ImageDrawing.h"
#include "core/WindowCalls.h"
#include "dialogs/DialogRegistry.h"
#include "plugin/Globals.h"

using namespace Gdiplus::DllExports;

MessageDialog::MessageDialog(HWND owner_, int autoDelete_)
    : hwnd(nullptr), mainFont(nullptr), detailFont(nullptr), autoDelete(autoDelete_), owner(owner_),
      backgroundDrawn(true) {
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

int DialogScale(int pixels) {
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 96 ? MulDiv(pixels, dpi, 96) : pixels;
}

// The work area of the monitor the installer is on (the primary one without
// an owner), so that the question shows where the user is looking.
static RECT WorkArea(HWND dialog) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    POINT origin = {0, 0};
    HMONITOR monitor = owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                             : MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info;
    info.cbSize = sizeof(info);
    if (monitor && GetMonitorInfoA(monitor, &info)) return info.rcWork;
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return screen;
}

// Centred on the area; on one smaller than the dialog, the title and the
// close box stay on it.
static int CentreOn(int from, int to, int size) {
    int at = from + (to - from - size) / 2;
    return at < from ? from : at;
}

BOOL MessageDialog::OnInitDialog(HWND window) {
    hwnd = window;
    RegisterDialog(window, this);
    // Beside an installer whose own controls grow with the DPI.
    int width = DialogScale(DialogWidth), height = DialogScale(DialogHeight);
    RECT area = WorkArea(window);
    MoveWindow(window, CentreOn(area.left, area.right, width), CentreOn(area.top, area.bottom, height), width,
               height, TRUE);
    // The window owns the region from here on.
    int inset = DialogScale(1), corner = DialogScale(4);
    SetWindowRgn(window, CreateRoundRectRgn(inset, inset, width, height, corner, corner), TRUE);
    SetScriptText(window, titleText.c_str());
    return TRUE;
}

void MessageDialog::DrawBackground(HWND window, HDC dc) {
    // Without border or caption the outer size is the client size.
    backgroundDrawn = DrawFileOverWindow(window, dc, backgroundPicture, backgroundFile.c_str());
    if (backgroundDrawn) return;
    // Left unerased, the surface would keep whatever was on the screen.
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
}
