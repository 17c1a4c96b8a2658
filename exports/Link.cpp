// The export that turns a static text into a hyperlink.
#include <new>
#include "controls/SkinLink.h"
#include "core/ControlRegistry.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT Link(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    int function = PopInt();
    if (IsRegistered(window)) return;
    SkinLink* link = new (std::nothrow) SkinLink(1);
    if (!link) return;
    if (!link->Attach(window, extra, function)) delete link;  // not taken over: nobody else would free it
}
