// The export that shows the warning dialog and pushes its answer.
#include "dialogs/WarningDialog.h"
#include "dialogs/DialogExport.h"
#include "plugin/Preamble.h"

POMEREL_EXPORT ShowWarningDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    WarningDialog dialog(hwndParent);
    RunDialogExport(dialog, 3, PLUGIN_TEXT("CANCEL"));
}
