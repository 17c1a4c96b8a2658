#include "controls/ParentBeneath.h"
#include "controls/DialogSkin.h"

void PaintParentBeneath(const SkinWindow* control, HDC dc) {
    HWND window = control->hwnd;
    HWND parent = GetParent(window);
    if (!parent) return;
    POINT at = {0, 0};
    MapWindowPoints(window, parent, &at, 1);
    POINT old;
    SkinWindow* skin = FindSkin(parent);
    if (skin && skin->IsKind(DialogSkin::TypeName)) {
        // The background is stretched over the parent's whole window, frame
        // included, from its outer corner.
        RECT outer;
        POINT client = {0, 0};
        GetWindowRect(parent, &outer);
        ClientToScreen(parent, &client);
        SetViewportOrgEx(dc, -(at.x + client.x - outer.left), -(at.y + client.y - outer.top), &old);
        bool drawn = static_cast<DialogSkin*>(skin)->DrawBackground(parent, dc);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);
        if (drawn) return;
    }
    // A parent without its image, or of any other kind, paints as it would
    // under the control; a dialog erases with the brush its procedure gives.
    SetViewportOrgEx(dc, -at.x, -at.y, &old);
    SendMessageA(parent, WM_ERASEBKGND, (WPARAM)dc, 0);
    if (!control->Released()) SendMessageA(parent, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

BeneathBuffer::BeneathBuffer(const SkinWindow* control, HDC target_, bool wanted)
    : dc(nullptr), target(target_), bitmap(nullptr) {
    SetRectEmpty(&client);
    GetClientRect(control->hwnd, &client);
    if (!wanted || IsRectEmpty(&client)) return;
    dc = CreateCompatibleDC(target);
    bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
    if (!dc || !bitmap) {
        if (dc) DeleteDC(dc);
        dc = nullptr;
        return;
    }
    old = SelectObject(dc, bitmap);
    PaintParentBeneath(control, dc);
}

BeneathBuffer::~BeneathBuffer() {
    if (dc) {
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    if (bitmap) DeleteObject(bitmap);
}

void BeneathBuffer::Show() const {
    if (dc) BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
}
