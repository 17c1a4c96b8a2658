#include "dialogs/WarningDialog.h"
#include "dialogs/DialogLayout.h"

static const DialogLook Look = {82, false, false, WarningKind};

WarningDialog::WarningDialog(HWND owner) : MessageDialog(owner) {}

WarningDialog::~WarningDialog() {}

BOOL WarningDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}
