#include "dialogs/VersionDialog.h"
#include "dialogs/DialogLayout.h"

static const DialogLook Look = {69, true, true, VersionKind};

VersionDialog::VersionDialog(HWND owner) : MessageDialog(owner) {}

VersionDialog::~VersionDialog() {}

BOOL VersionDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}
