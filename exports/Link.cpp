// The export that turns a static text into a hyperlink.
#include <new>
#include "controls/SkinLink.h"
#include "core/WindowThread.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct LinkJob {
    HWND window;
    ExtraParameters* extra;
    int function;
};

// On the window's thread when the window has an entry already.
void SkinStatic(void* context) {
    LinkJob& job = *(LinkJob*)context;
    if (FindSkin(job.window)) return;
    SkinLink* link = new (std::nothrow) SkinLink(1);
    if (!link) return;
    if (!link->Attach(job.window, job.extra, job.function)) delete link;  // not taken over: nobody else would free it
}

}  // namespace

POMEREL_EXPORT Link(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    LinkJob job = {FullWindowHandle(window), extra, PopInt()};
    if (job.window) RunSkinWork(job.window, SkinStatic, &job);
}
