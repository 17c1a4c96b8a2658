// The export that gives an image button a script function to run on every
// click.
#include "controls/SkinButton.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct ClickJob {
    ExtraParameters* extra;
    int function;
};

void SetFunction(SkinWindow* skin, void* context) {
    ClickJob& job = *(ClickJob*)context;
    static_cast<SkinButton*>(skin)->SetClickFunction(job.extra, job.function);
}

}  // namespace

// Takes both values whatever the handle names.
POMEREL_EXPORT OnBtnClick(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    ClickJob job = {extra, PopInt()};
    ChangeSkin(window, SkinButton::TypeName, SetFunction, &job);
}
