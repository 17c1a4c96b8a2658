#include "controls/ParentBeneath.h"
#include "controls/SkinBackground.h"

void PaintParentBeneath(const SkinWindow* control, HDC dc) {
    HWND window = control->hwnd;
    HWND parent = GetParent(window);
    if (!parent) return;
    POINT at = {0, 0};
    MapWindowPoints(window, parent, &at, 1);
    POINT old;
    SkinWindow* skin = FindSkin(parent);
    if (skin && skin->IsKind(SkinBackground::TypeName)) {
        // The background is stretched over the parent's whole window, frame
        // included, from its outer corner.
        RECT outer;
        POINT client = {0, 0};
        GetWindowRect(parent, &outer);
        ClientToScreen(parent, &client);
        SetViewportOrgEx(dc, -(at.x + client.x - outer.left), -(at.y + client.y - outer.top), &old);
        bool drawn = static_cast<SkinBackground*>(skin)->DrawBackground(parent, dc);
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

BeneathBuffer::BeneathBuffer(const SkinWindow* control, HDC target_, BeneathBitmap& kept, bool wanted)
    : dc(nullptr), target(target_) {
    SetRectEmpty(&client);
    GetClientRect(control->hwnd, &client);
    if (!wanted || IsRectEmpty(&client)) return;
    if (!kept.bitmap || kept.width != client.right || kept.height != client.bottom) {
        if (kept.bitmap) DeleteObject(kept.bitmap);
        kept.bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
        kept.width = client.right;
        kept.height = client.bottom;
    }
    if (!kept.bitmap) return;
    dc = CreateCompatibleDC(target);
    if (!dc) return;
    old = SelectObject(dc, kept.bitmap);
    // Nothing of the last paint stays where the parent paints nothing.
    PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
    PaintParentBeneath(control, dc);
}

BeneathBuffer::~BeneathBuffer() {
    if (!dc) return;
    SelectObject(dc, old);
    DeleteDC(dc);
}

void BeneathBuffer::Show() const {
    if (dc) BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
}
