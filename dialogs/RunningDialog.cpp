#include "dialogs/RunningDialog.h"
#include "dialogs/DialogLayout.h"

static const DialogLook Look = {69, true, true, RunningKind};

RunningDialog::RunningDialog(HWND owner) : MessageDialog(owner) {}

RunningDialog::~RunningDialog() {}

BOOL RunningDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}
