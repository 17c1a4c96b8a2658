#include "dialogs/DiskSpaceDialog.h"
#include "dialogs/DialogLayout.h"

// At 96 DPI the message has 92 - 69 = 23 pixels before the detail line.
static const DialogLook Look = {69, true, false, DiskSpaceKind};

DiskSpaceDialog::DiskSpaceDialog(HWND owner) : MessageDialog(owner) {}

DiskSpaceDialog::~DiskSpaceDialog() {}

BOOL DiskSpaceDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}
