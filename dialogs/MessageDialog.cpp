#include "dialogs/MessageDialog.h"
#include <string.h>
#include "controls/SkinLabel.h"
#include "core/ColorText.h"
#include "core/HighContrast.h"
#include "core/ImageDrawing.h"
#include "core/ScreenDpi.h"
#include "core/WindowCalls.h"
#include "dialogs/DialogColors.h"
#include "dialogs/DialogRegistry.h"
#include "plugin/Globals.h"

using namespace Gdiplus::DllExports;

MessageDialog::MessageDialog(HWND owner_)
    : hwnd(nullptr), mainFont(nullptr), detailFont(nullptr), owner(owner_),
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

int DialogScale(int pixels) { return ScaleToScreen(pixels); }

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
    // Unregistered, it would paint nothing and never be freed: it ends unshown,
    // and the export answers as for a dialog that could not be shown.
    if (!RegisterDialog(window, this)) {
        EndDialog(window, -1);
        return FALSE;
    }
    // Read anew: nothing of the plug-in may have been up to hear of a change.
    RefreshHighContrast();
    // Beside an installer whose own controls grow with the DPI.
    int width = DialogScale(DialogWidth), height = DialogScale(DialogHeight);
    RECT area = WorkArea(window);
    MoveWindow(window, CentreOn(area.left, area.right, width), CentreOn(area.top, area.bottom, height), width,
               height, TRUE);
    // The window owns the region from here on. It holds every pixel but the
    // rounded corners', so that a frame on the art's edge shows on all four
    // sides: a rounded rectangle's region ends a pixel short of its right
    // and bottom coordinates.
    int corner = DialogScale(4);
    SetWindowRgn(window, CreateRoundRectRgn(0, 0, width + 1, height + 1, corner, corner), TRUE);
    SetScriptText(window, titleText.c_str());
    return TRUE;
}

// High contrast: the system's window colour, framed in its text colour
// inside the region, so that the borderless dialog has an edge.
static void DrawSystemColours(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    RECT edge = client;
    for (int i = 0; i < DialogScale(1); ++i) {
        FrameRect(dc, &edge, GetSysColorBrush(COLOR_WINDOWTEXT));
        InflateRect(&edge, -1, -1);
    }
}

void MessageDialog::DrawBackground(HWND window, HDC dc) {
    if (HighContrastOn()) {
        backgroundDrawn = false;
        DrawSystemColours(window, dc);
        return;
    }
    // Without border or caption the outer size is the client size.
    backgroundDrawn = DrawFileOverWindow(window, dc, backgroundPicture, backgroundFile.c_str());
    // The detail line's label paints after this, in the colour that reads here.
    SkinWindow* detail = FindSkin(GetDlgItem(window, IdDetail));
    if (detail && detail->IsKind("Label"))
        static_cast<SkinLabel*>(detail)->color = ToArgb(DialogTextColor(DetailColor, backgroundDrawn));
    if (backgroundDrawn) return;
    // Left unerased, the surface would keep whatever was on the screen.
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
}
