#include <new>
#include "controls/SkinProgress.h"
#include "core/SkinWork.h"
#include <commctrl.h>
#include "core/AccessibleObject.h"
#include "core/ControlRegistry.h"
#include <oleacc.h>

const char* const SkinProgress::TypeName = "Progress";

SkinProgress::SkinProgress() {
    typeName = TypeName;
    toldPercent[0] = 0;
}

SkinProgress::~SkinProgress() {}

bool SkinProgress::Attach(HWND window) {
    // Only a window taken over gets the style: the system refuses the subclass
    // of another process's window, and nothing of it may change. Once
    // subclassed the object may already be gone (its window's thread), so the
    // style goes through the handle alone.
    // What the bar shows now is no change; read before the object is the
    // window's, while the stock control alone answers.
    PBRANGE range = {minimum, maximum};
    SendMessageW(window, PBM_GETRANGE, TRUE, (LPARAM)&range);
    minimum = range.iLow;
    maximum = range.iHigh;
    position = (int)SendMessageW(window, PBM_GETPOS, 0, 0);
    FormatPercent(*this, toldPercent);
    if (!HookWndProc()) return false;
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_CLIPSIBLINGS);
    return true;
}

bool SkinProgress::AttachDefault(HWND window) {
    if (!IsWindow(window)) return false;
    hwnd = window;
    look = DefaultLook;
    return Attach(window);
}

bool SkinProgress::AttachImages(HWND window, const PluginChar* background, const PluginChar* fill) {
    if (!IsWindow(window)) return false;
    if (!backgroundFile.Set(background) || !fillFile.Set(fill)) return false;
    hwnd = window;
    look = ImageLook;
    return Attach(window);
}

// The stock control keeps range and position and answers every progress
// message; the paint shows what it holds.
bool SkinProgress::ReadStockState() {
    // A window that answers no range keeps the one painted so far.
    PBRANGE range = {minimum, maximum};
    Forward(PBM_GETRANGE, TRUE, (LPARAM)&range);
    if (Released()) return false;
    LRESULT stockPosition = Forward(PBM_GETPOS, 0, 0);
    if (Released()) return false;
    minimum = range.iLow;
    maximum = range.iHigh;
    position = (int)stockPosition;
    return true;
}

// The messages that move the stock control's range or position. A stock bar
// need invalidate no more than the span between the old and the new fill
// (nothing when the value stays) and may repaint inside the message; the
// centred text needs the whole bar, so the whole bar is invalidated first and
// that one repaint paints all of it.
static bool MovesTheBar(UINT message) {
    switch (message) {
    case PBM_SETRANGE:
    case PBM_SETPOS:
    case PBM_DELTAPOS:
    case PBM_STEPIT:
    case PBM_SETRANGE32:
        return true;
    default:
        return false;
    }
}

LRESULT SkinProgress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        if (!ReadStockState()) return 0;
        // The paint asks the window for its text and font, which may destroy
        // it: the object stays until this call returns (UIWndProc).
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) {
            if (look == ImageLook) PaintImageLook(*this, dc);
            else PaintDefaultLook(*this, dc);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    default: {
        if (!MovesTheBar(message)) return Forward(message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        LRESULT result = Forward(message, wParam, lParam);
        if (!Released()) TellMove();
        return result;
    }
    }
}

void SkinProgress::TellMove() {
    if (!ReadStockState()) return;
    WCHAR percent[32];
    FormatPercent(*this, percent);
    if (!lstrcmpW(percent, toldPercent)) return;
    lstrcpyW(toldPercent, percent);
    RaiseAccessibleEvent(hwnd, EVENT_OBJECT_VALUECHANGE);
}

bool SkinProgress::TellAccessible(AccessibleFacts* facts) {
    facts->role = ROLE_SYSTEM_PROGRESSBAR;
    facts->state = STATE_SYSTEM_READONLY;
    if (ReadStockState()) FormatPercent(*this, facts->value);
    return true;
}

void SkinProgressBar(const ProgressJob& job) {
    // A bar skinned already keeps its look.
    (void)ChangeOrMakeSkin<SkinProgress>(
        job.window, [](SkinProgress*) { return false; },
        [&](SkinProgress* bar) {
            return job.fill ? bar->AttachImages(job.window, job.background, job.fill) : bar->AttachDefault(job.window);
        });
}
