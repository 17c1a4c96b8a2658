// The export that names an image button for accessibility clients: a button
// whose image says what it does (a close box) has no caption to be read.
#include "controls/SkinButton.h"
#include "core/AccessibleObject.h"
#include "core/SkinChange.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

// Takes both values whatever the handle names; an empty name gives the
// button back its stock name, its caption.
POMEREL_EXPORT SetAccName(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar name[260] = {0};
    PopStringN(name, TEXT_ROOM(name));
    ChangeSkin(window, SkinButton::TypeName, [&](SkinWindow* skin) {
        SkinButton* button = static_cast<SkinButton*>(skin);
        // Without memory for it the button keeps the name it had.
        if (button->accName.Set(name)) RaiseAccessibleEvent(button->hwnd, EVENT_OBJECT_NAMECHANGE);
    });
}
