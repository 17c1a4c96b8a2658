#include "controls/SkinButton.h"
#include <commctrl.h>
#include "controls/ClickNotice.h"
#include "controls/ControlState.h"
#include "controls/FocusCue.h"
#include "controls/ParentBeneath.h"
#include "core/AccessibleObject.h"
#include "core/ColorText.h"
#include <oleacc.h>
#include "core/ControlRegistry.h"
#include "controls/WindowText.h"

using namespace Gdiplus::DllExports;

const char* const SkinButton::TypeName = "Button";

SkinButton::SkinButton()
    : builtInSprite(0), useBuiltInArt(1),
      border{DefaultBorder, DefaultBorder, DefaultBorder, DefaultBorder},
      extra(nullptr), clickFunction(0), watching(0), enterWatch(0), noticed(false) {
    typeName = TypeName;
}

SkinButton::~SkinButton() {
    // Gone before its posted end came.
    if (enterWatch) UnwatchClicks(enterWatch);
}

int SkinButton::SetSkinFromFile(HWND window, const PluginChar* path) {
    if (!IsWindow(window)) return 0;
    // Without its file a skinned button would paint nothing but its caption.
    if (!imagePath.Set(path)) return 0;
    border = BorderFromName(path);
    hwnd = window;
    useBuiltInArt = 0;
    if (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) state = StateDisabled;
    return HookWndProc() ? 1 : 0;
}

bool SkinButton::SetImage(const PluginChar* path) {
    if (!imagePath.Set(path)) return false;
    border = BorderFromName(path);
    useBuiltInArt = 0;
    if (GetWindowLongA(hwnd, GWL_STYLE) & WS_DISABLED) state = StateDisabled;
    InvalidateRect(hwnd, nullptr, FALSE);
    return true;
}

int SkinButton::SetSkinFromBuiltInArt(HWND window, int id) {
    if (!IsWindow(window)) return 0;
    hwnd = window;
    useBuiltInArt = 1;
    builtInSprite = id;
    ImageHold sprite;
    if (!sprite.TakeBuiltInArt(id)) return 0;
    if (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) state = StateDisabled;
    return HookWndProc() ? 1 : 0;
}

int ButtonFrame(unsigned s) { return StateIndex(s); }

void SkinButton::SetCaptionColors(const PluginChar* const texts[LookCount]) {
    DWORD colors[LookCount];
    for (int i = 0; i < LookCount; ++i) colors[i] = ColorOr(texts[i], 0xFFFFFFFF);
    SetTextColors(colors);
}

void SkinButton::SetClickFunction(ExtraParameters* extra_, int function) {
    extra = extra_;
    clickFunction = function;
}

// The click hook's call for a notice of a window on this thread.
static bool NoticeButtonClick(HWND window) {
    SkinWindow* skin = FindSkin(window);
    return skin && skin->IsKind(SkinButton::TypeName) && static_cast<SkinButton*>(skin)->NoticeClick();
}

bool SkinButton::NoticeClick() {
    if (!watching && !enterWatch) return false;
    noticed = true;
    return true;
}

void SkinButton::RunNoticed() {
    if (!noticed) return;
    noticed = false;
    ExtraParameters* host = extra;
    int function = clickFunction;
    if (function && host && host->ExecuteCodeSegment) host->ExecuteCodeSegment(function - 1, nullptr);
}

LRESULT SkinButton::ForwardWatched(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!clickFunction) return Forward(message, wParam, lParam);
    DWORD thread = GetCurrentThreadId();
    ++watching;
    WatchClicks(NoticeButtonClick);
    LRESULT result = Forward(message, wParam, lParam);
    UnwatchClicks(thread);
    // The parent's handling of the click may have taken the button away,
    // and its function with it.
    if (Released()) return result;
    --watching;
    // The outermost forward of a click runs it (BM_CLICK forwards a release).
    if (!watching) RunNoticed();
    return result;
}

LRESULT SkinButton::WatchForEnter(WPARAM wParam, LPARAM lParam) {
    LRESULT code = Forward(WM_GETDLGCODE, wParam, lParam);
    const MSG* key = (const MSG*)lParam;
    if (Released() || !clickFunction || enterWatch || !key || key->message != WM_KEYDOWN || key->wParam != VK_RETURN)
        return code;
    enterWatch = GetCurrentThreadId();
    WatchClicks(NoticeButtonClick);
    // Taken once the dialog manager is done with the key.
    if (!PostMessageA(hwnd, EndClickWatchMessage(), 0, 0)) EndEnterWatch();
    return code;
}

void SkinButton::EndEnterWatch() {
    if (!enterWatch) return;
    UnwatchClicks(enterWatch);
    enterWatch = 0;
    RunNoticed();
}

namespace {

// One frame of a five-frame sprite, over a target of the button's size:
// copied as it is when it fits, else in nine parts that keep its border.
class SpriteFrame : public PictureDraw {
public:
    SpriteFrame(int frame_, int width_, int height_, const FrameBorder& border_)
        : frame(frame_), width(width_), height(height_), border(border_) {}
    void Look(UINT, UINT, int look[2]) const override {
        look[0] = frame;
        look[1] = 0;
    }
    void Draw(HDC dc, Gdiplus::GpImage* sprite, UINT imageWidth, UINT imageHeight,
              const ArtScale& scale) const override {
        UINT frameHeight = imageHeight / 5;
        // A zero-sized source would make GDI+ draw nothing anyway.
        if (!frameHeight || !imageWidth) return;
        Gdiplus::GpGraphics* graphics = nullptr;
        if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return;
        RECT source = {0, (LONG)(frame * frameHeight), (LONG)imageWidth, (LONG)((frame + 1) * frameHeight)};
        DrawNineParts(graphics, sprite, source, width, height, border, scale);
        GdipDeleteGraphics(graphics);
    }

private:
    int frame, width, height;
    FrameBorder border;
};

}  // namespace

void SkinButton::Paint(HDC dc) {
    if (!dc) return;
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd, &client);
    // The focused frame is the focus cue: shown by the system's rule, as a
    // stock button's dotted rectangle.
    bool cue = (state & StateFocused) && FocusCueShown(this);
    if (Released()) return;
    int frame = ButtonFrame(cue ? state : state & ~StateFocused);
    SpriteFrame draw(frame, client.right, client.bottom, border);
    PictureSource source = {useBuiltInArt ? nullptr : imagePath.c_str(), builtInSprite, hwnd};
    Picture picture(frames[frame], source, client.right, client.bottom, draw);
    // A frame with alpha goes over what lies beneath the button, not over
    // its own last paint or the stock face a forwarded message drew; an
    // opaque one stays a plain blit.
    BeneathBuffer buffer(this, dc, beneath, picture.Ready() && !picture.Opaque());
    if (Released()) return;
    HDC into = buffer.dc ? buffer.dc : dc;
    picture.Paint(into);
    PaintCaption(into);
    if (Released()) return;
    // A hover or a press hides the focused frame: the stock dotted rectangle
    // keeps the focus in sight over it, on pixels just drawn whole.
    if (cue && picture.Ready() && (frame == LookHover || frame == LookPressed)) {
        RECT focus = client;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(into, &focus);
    }
    buffer.Show();
}

void SkinButton::PaintCaption(HDC dc) {
    TextLayout layout = {0, 0, Gdiplus::StringAlignmentCenter, true, false, true, false, 0};
    DrawControlText(this, dc, 256, false, layout, TextColor());
}

bool SkinButton::IsCursorInside() const { return ::IsCursorInside(hwnd); }

LRESULT SkinButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result;
    if (HandleShared(message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_SETFOCUS:
        Forward(message, wParam, lParam);
        if (Released()) return 0;
        state |= StateFocused;
        return Repaint();
    case BM_SETSTATE:
        Forward(message, wParam, lParam);
        if (Released()) return 0;
        if (wParam) state |= StatePressed;
        else state &= ~StatePressed;
        return Repaint();
    case WM_LBUTTONUP:
        // The system procedure judges the release as for any button: after
        // its own press, at the point the message carries. So BM_CLICK and
        // Alt+mnemonics click, a release outside does not, and a release
        // whose press was on another control does nothing. BN_CLICKED goes
        // out in here, and its handler may destroy the button.
        ForwardWatched(message, wParam, lParam);
        if (Released()) return 0;
        ReleaseCapture();
        if (Released()) return 0;
        return Repaint();
    case WM_SETTEXT:
    case BM_SETSTYLE:
    case WM_UPDATEUISTATE:
        // The system procedure paints its own look at once for these (a new
        // caption such as "Install", a new default button, keyboard cues
        // shown): paint ours again.
        result = Forward(message, wParam, lParam);
        if (!Released()) Repaint();
        return result;
    default:
        // Keys, BM_CLICK and the click watch: as in high contrast.
        return StockLookProc(message, wParam, lParam);
    }
}

bool SkinButton::TellAccessible(AccessibleFacts* facts) {
    const PluginChar* name = accName.c_str();
    if (!*name) return false;
#ifdef POMEREL_UNICODE
    lstrcpynW(facts->name, name, 260);
#else
    if (!MultiByteToWideChar(CP_ACP, 0, name, -1, facts->name, 260)) facts->name[259] = 0;
#endif
    facts->role = ROLE_SYSTEM_PUSHBUTTON;
    facts->state = STATE_SYSTEM_FOCUSABLE;
    // As the stock button: pressed while held down, default when it is.
    if (state & StatePressed) facts->state |= STATE_SYSTEM_PRESSED;
    if ((GetWindowLongW(hwnd, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) facts->state |= STATE_SYSTEM_DEFAULT;
    facts->action = L"Press";
    return true;
}

// As a program's click: the stock click and its function.
void SkinButton::DoDefaultAction() { StockLookProc(BM_CLICK, 0, 0); }

// In high contrast the button looks and works as the stock one, and its
// click function still runs: the stock procedure with the click watched.
LRESULT SkinButton::StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONUP:
    case BM_CLICK:
        return ForwardWatched(message, wParam, lParam);
    case WM_KEYUP:
        if (wParam != VK_SPACE) return Forward(message, wParam, lParam);
        return ForwardWatched(message, wParam, lParam);
    case WM_GETDLGCODE:
        return WatchForEnter(wParam, lParam);
    default:
        if (message == EndClickWatchMessage()) {
            EndEnterWatch();
            return 0;
        }
        return Forward(message, wParam, lParam);
    }
}
