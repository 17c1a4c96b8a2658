// The export that shows the version question and pushes its answer.
#include "dialogs/VersionDialog.h"
#include "dialogs/DialogExport.h"
#include "plugin/Preamble.h"

POMEREL_EXPORT ShowVersionDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    VersionDialog dialog(hwndParent);
    RunDialogExport(dialog, 4, PLUGIN_TEXT("CANCEL"));
}
