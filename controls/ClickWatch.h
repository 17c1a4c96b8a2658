// The stock button's own click, seen as it happens: the BN_CLICKED that the
// button's procedure sends its parent while a message is forwarded to it.
// Mouse, Space, BM_CLICK and Alt+mnemonics all end there, so a skin that
// watches the forwards that can click counts exactly the stock clicks.
#pragma once
#include <windows.h>

// Watches `button` for the rest of the scope, on this thread: one hook per
// thread while any watch runs, the innermost watch of a button taking its
// notice. Without a hook (the system refused it) no click is seen.
class ClickWatch {
public:
    explicit ClickWatch(HWND button);
    ~ClickWatch();
    ClickWatch(const ClickWatch&) = delete;
    ClickWatch& operator=(const ClickWatch&) = delete;
    // The button notified its parent of a click since the watch began.
    bool Clicked() const { return clicked; }

private:
    friend LRESULT CALLBACK NoticeClicks(int code, WPARAM wParam, LPARAM lParam);
    HWND button;
    HWND parent;
    bool clicked;
    ClickWatch* outer;  // the watch under way when this one began
    HHOOK hook;         // the outermost watch's; null in the others
};
