#include "dialogs/DiskSpaceDialog.h"
#include "dialogs/DialogExport.h"
#include "dialogs/DialogLayout.h"
#include "plugin/Preamble.h"

// "已删除,重试" and "选择其他路径" in code page 936.
static const DialogLook Look = {69, true, false,
                                  "\xD2\xD1\xC9\xBE\xB3\xFD,\xD6\xD8\xCA\xD4",
                                  "\xD1\xA1\xD4\xF1\xC6\xE4\xCB\xFB\xC2\xB7\xBE\xB6"};

DiskSpaceDialog::DiskSpaceDialog(HWND owner, int autoDelete) : MessageDialog(owner, autoDelete) {}

DiskSpaceDialog::~DiskSpaceDialog() {}

BOOL DiskSpaceDialog::OnInitDialog(HWND window) {
    if (!MessageDialog::OnInitDialog(window)) return FALSE;
    LayOutDialog(*this, Look);
    return FALSE;  // the focus is set
}

POMEREL_EXPORT ShowDiskSpaceDlg(POMEREL_EXPORT_PARAMS) {
    Preamble(stringSize, variables, stackTop, extra);
    DiskSpaceDialog dialog(hwndParent, 0);
    RunDialogExport(dialog, 4, PLUGIN_TEXT("CLOSE"));
}
