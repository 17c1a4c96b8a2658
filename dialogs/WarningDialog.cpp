#include "dialogs/WarningDialog.h"
#include "dialogs/DialogExport.h"
#include "dialogs/DialogLayout.h"
#include "plugin/Preamble.h"

// "确定" and "取消" in code page 936.
static const DialogLook Look = {82, false, false,
                                  "\xC8\xB7\xB6\xA8",
                                  "\xC8\xA1\xCF\xFB"};

WarningDialog::WarningDialog(HWND owner, int autoDelete) : MessageDialog(owner, autoDelete) {}

WarningDialog::~WarningDialog() {}

BOOL WarningDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}

POMEREL_EXPORT ShowWarningDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    WarningDialog dialog(hwndParent, 0);
    RunDialogExport(dialog, 3, PLUGIN_TEXT("CANCEL"));
}
