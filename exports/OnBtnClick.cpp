// The export that gives an image button a script function to run on every
// click.
#include "controls/SkinButton.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

// Takes both values whatever the handle names.
POMEREL_EXPORT OnBtnClick(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    int function = PopInt();
    ChangeSkin(window, SkinButton::TypeName,
               [&](SkinWindow* skin) { static_cast<SkinButton*>(skin)->SetClickFunction(extra, function); });
}
