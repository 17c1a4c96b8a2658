// The export that turns a static text into a hyperlink.
#include "controls/SkinLink.h"
#include "core/SkinWork.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT Link(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    int function = PopInt();
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    // A link already keeps its function.
    (void)ChangeOrMakeSkin<SkinLink>(
        window, [](SkinLink*) { return false; },
        [&](SkinLink* link) { return link->Attach(window, extra, function); });
}
