// The export that tells the script the screen's DPI, so that it can size a
// window and controls laid out in pixels.
#include <windows.h>
#include "core/ScreenDpi.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT GetDpi(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    RecordCall(stringSize, variables, stackTop, extra);
    PluginChar text[16];
#ifdef POMEREL_UNICODE
    wsprintfW(text, L"%d", ScreenDpi());
#else
    wsprintfA(text, "%d", ScreenDpi());
#endif
    PushString(text);
}
