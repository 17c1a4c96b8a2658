// The base of every skinned control: one object per subclassed window.
#pragma once
#include <windows.h>

struct AccessibleFacts;

class SkinWindow {
public:
    SkinWindow();
    virtual ~SkinWindow();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Takes the messages instead of WindowProc while high contrast is on
    // (core/HighContrast.h): the stock control gets them all and paints its
    // own look. A class overrides it only to keep what it does besides its
    // look (a link's click, a background's drag) and what it must know when
    // its skin comes back.
    virtual LRESULT StockLookProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called, on the window's thread, before the first message after the
    // skin stepped aside (SteppedAside() true) or came back (false).
    virtual void LookChanged();
    // What accessibility clients are told of a control the stock one would
    // not describe (core/AccessibleObject.h); false, the default, lets the
    // stock control answer them, as it does for any control that still
    // looks and works as the stock one. Asked in either look.
    virtual bool TellAccessible(AccessibleFacts* facts);
    // A client asked for the default action TellAccessible named: do what
    // a click does. Runs as a message of the window: it may destroy it.
    virtual void DoDefaultAction();

    // Registers this object for hwnd, then subclasses it with UIWndProc. False,
    // and nothing attached, when there is no window, the window is skinned
    // already, or the system refuses the subclass (a window of another
    // process); the caller then still owns the object.
    [[nodiscard]] bool HookWndProc();
    // Whether this object was made by the class whose tag this is; the
    // exports use it to leave other kinds of control alone.
    bool IsKind(const char* tag) const;
    // The window was destroyed, or the skin given back, since this message
    // came in. Anything that can run other code (a forwarded message, a
    // SendMessage, a script function, a dialog) may do that; the object
    // itself stays readable until its outermost WindowProc returns
    // (UIWndProc keeps it), so a handler only asks this after such a call
    // and returns. A released object forwards nothing.
    bool Released() const { return released; }
    // The stock control has the window's look: high contrast is on.
    bool SteppedAside() const { return steppedAside; }
    // Makes this bare object the entry that only passes messages on
    // (ForwardTag), which holds nothing of GDI+.
    void BecomeForward();

    HWND hwnd;
    WNDPROC prevWndProc;
    const char* typeName;

protected:
    // HookWndProc without its check and log: entered first, so that the
    // window's first message through UIWndProc finds it, and taken out again
    // when the subclass fails.
    [[nodiscard]] bool Subclass();
    LRESULT Forward(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static bool Publish(SkinWindow* object);
    friend class SkinHold;
    friend LRESULT CALLBACK UIWndProc(HWND, UINT, WPARAM, LPARAM);
    friend void RetireSkinWindow(SkinWindow* object);
    int depth;      // holds of this object now running (SkinHold)
    bool released;  // out of the registry; deleted when depth returns to 0
    bool steppedAside;
    bool counted;  // in SkinObjectsAlive
};

LRESULT CALLBACK UIWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// One use of an attached object under way on its window's thread: each of
// its messages (UIWndProc) and each change an export makes to it
// (core/SkinWork.h). Anything run meanwhile may destroy the window; the
// object is then deleted only when the last hold ends, so the code that
// holds it may still ask Released(). Window thread only.
class SkinHold {
public:
    explicit SkinHold(SkinWindow* object);
    ~SkinHold();
    SkinHold(const SkinHold&) = delete;
    SkinHold& operator=(const SkinHold&) = delete;

private:
    SkinWindow* object;
};

// The one way an attached object ends, once its entry is gone: marked
// released, and deleted at once or, while one of its WindowProc calls still
// runs, when the outermost returns. Window thread only.
void RetireSkinWindow(SkinWindow* object);

// Skin objects now alive (made, attached, or released and not yet deleted),
// those that only pass messages on not counted: GDI+ must run while one is.
// Any thread.
[[nodiscard]] LONG SkinObjectsAlive();

// The type tag of the bare SkinWindow that the end of a run leaves for a
// window subclassed again by someone else (core/SkinRelease.h): it only
// passes messages on, and a later skin takes its place.
extern const char* const ForwardTag;

// The skin of a window, or null; what DllUnInitalize left to pass messages
// on is no skin.
SkinWindow* FindSkin(HWND window);

// The window's procedure is UIWndProc already.
bool HasSkinProcedure(HWND hwnd);
