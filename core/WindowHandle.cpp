#include "core/WindowHandle.h"

namespace {

// The system keeps one live window per low word, so a window found with the
// value's low word is the one the value names at that moment, wherever it
// sits in the z-order. Wine also takes an odd low word for the window of the
// even one below it (its handles are all even); the exact low word wins.
struct Search {
    WORD low;
    HWND exact;
    HWND below;
};

void Consider(Search& search, HWND candidate) {
    // Wine hands back a top-level window's value with the upper word all ones
    // as it came: only a full handle is the answer.
    UINT_PTR upper = (UINT_PTR)candidate >> 16;
    if (upper == 0 || upper == 0xFFFF) return;
    WORD low = LOWORD((UINT_PTR)candidate);
    if (low == search.low) search.exact = candidate;
    else if ((search.low & 1) && low == search.low - 1) search.below = candidate;
}

BOOL CALLBACK ConsiderChild(HWND child, LPARAM context) {
    Search& search = *(Search*)context;
    Consider(search, child);
    return !search.exact;
}

// The window `value` names within `root` and its descendants, or null. Each
// level of children is listed in one go, so windows moving in the z-order
// meanwhile are all seen.
HWND FindUnder(HWND root, HWND value) {
    Search search = {LOWORD((UINT_PTR)value), nullptr, nullptr};
    Consider(search, root);
    if (!search.exact) EnumChildWindows(root, ConsiderChild, (LPARAM)&search);
    return search.exact ? search.exact : search.below;
}

bool OfThisProcess(HWND window) {
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

}  // namespace

HWND FullWindowHandle(HWND window) {
    UINT_PTR upper = (UINT_PTR)window >> 16;
    if (upper != 0 && upper != 0xFFFF) return window;
    // Both forms name one window; Wine resolves only the plain low word.
    window = (HWND)(UINT_PTR)LOWORD((UINT_PTR)window);
    // The root comes back as a full handle; the value's window is it or lies
    // beneath it, unless it moved to another parent or was destroyed since,
    // which a second look tells.
    for (int look = 0; look < 3; ++look) {
        HWND root = GetAncestor(window, GA_ROOT);
        if (!root) return nullptr;
        if (HWND found = FindUnder(root, window)) return OfThisProcess(found) ? found : nullptr;
    }
    return nullptr;
}
