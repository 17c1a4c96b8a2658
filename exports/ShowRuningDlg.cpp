// The export that shows the program-still-running dialog and pushes its answer.
#include "dialogs/RunningDialog.h"
#include "dialogs/DialogExport.h"
#include "plugin/Preamble.h"

POMEREL_EXPORT ShowRuningDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    RunningDialog dialog(hwndParent);
    RunDialogExport(dialog, 4, PLUGIN_TEXT("CANCEL"));
}
