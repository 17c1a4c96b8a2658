// The export that shows the disk-space dialog and pushes its answer.
#include "dialogs/DiskSpaceDialog.h"
#include "dialogs/DialogExport.h"
#include "plugin/Preamble.h"

POMEREL_EXPORT ShowDiskSpaceDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    DiskSpaceDialog dialog(hwndParent);
    RunDialogExport(dialog, 4, PLUGIN_TEXT("CLOSE"));
}
