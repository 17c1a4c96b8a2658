#include "dialogs/RunningDialog.h"
#include "dialogs/DialogExport.h"
#include "dialogs/DialogLayout.h"
#include "plugin/Preamble.h"

// "立即安装" and "下次再说" in code page 936.
static const DialogLook Look = {69, true, true,
                                  "\xC1\xA2\xBC\xB4\xB0\xB2\xD7\xB0",
                                  "\xCF\xC2\xB4\xCE\xD4\xD9\xCB\xB5"};

RunningDialog::RunningDialog(HWND owner, int autoDelete) : MessageDialog(owner, autoDelete) {}

RunningDialog::~RunningDialog() {}

BOOL RunningDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}

POMEREL_EXPORT ShowRuningDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    RunningDialog dialog(hwndParent, 0);
    RunDialogExport(dialog, 4, PLUGIN_TEXT("CANCEL"));
}
