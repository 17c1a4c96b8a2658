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
    // Still this window's object. Anything that can run other code (a
    // forwarded message, a SendMessage, a script function, a dialog) may
    // destroy the window and this object with it: after such a call, touch
    // nothing of the object unless this holds for the handle kept before it.
    bool StillAttached(HWND window) const;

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
};

LRESULT CALLBACK UIWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The window's procedure is UIWndProc already.
bool HasSkinProcedure(HWND hwnd);
