// The base of every skinned control: one object per subclassed window.
#pragma once
#include <windows.h>

class SkinWindow {
public:
    explicit SkinWindow(int autoDelete);
    virtual ~SkinWindow();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Registers this object for hwnd, then subclasses it with UIWndProc. False,
    // and nothing attached, when there is no window, the window is skinned
    // already, or the system refuses the subclass (a window of another
    // process); the caller then still owns the object.
    bool HookWndProc();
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

    HWND hwnd;
    WNDPROC prevWndProc;
    int autoDelete;
    const char* typeName;

protected:
    // HookWndProc without its check and log: entered first, so that the
    // window's first message through UIWndProc finds it, and taken out again
    // when the subclass fails.
    bool Subclass();
    LRESULT Forward(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend LRESULT CALLBACK UIWndProc(HWND, UINT, WPARAM, LPARAM);
    friend void RetireSkinWindow(SkinWindow* object, bool destroy);
    int depth;      // WindowProc calls of this object now running
    bool released;  // out of the registry; deleted when depth returns to 0
    bool destroyWhenOut;
};

LRESULT CALLBACK UIWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The one way an attached object ends, once its entry is gone: marked
// released, and destroyed (with `destroy`) at once or, while one of its
// WindowProc calls still runs, when the outermost returns. Window thread only.
void RetireSkinWindow(SkinWindow* object, bool destroy);

// The skin of a window, or null; what DllUnInitalize left to pass messages
// on is no skin.
SkinWindow* FindSkin(HWND window);

// The window's procedure is UIWndProc already.
bool HasSkinProcedure(HWND hwnd);
