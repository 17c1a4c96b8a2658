#include "dialogs/VersionDialog.h"
#include "dialogs/DialogExport.h"
#include "dialogs/DialogLayout.h"
#include "plugin/Preamble.h"

// "是" and "否" in code page 936.
static const DialogLook Look = {69, true, true,
                                  "\xCA\xC7",
                                  "\xB7\xF1"};

VersionDialog::VersionDialog(HWND owner, int autoDelete) : MessageDialog(owner, autoDelete) {}

VersionDialog::~VersionDialog() {}

BOOL VersionDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}

POMEREL_EXPORT ShowVersionDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    VersionDialog dialog(hwndParent, 0);
    RunDialogExport(dialog, 4, PLUGIN_TEXT("CANCEL"));
}
