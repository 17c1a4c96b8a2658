// Not enough disk space: deleted and retry, or another path, with the red sign.
#pragma once
#include "dialogs/MessageDialog.h"

class DiskSpaceDialog : public MessageDialog {
public:
    explicit DiskSpaceDialog(HWND owner);
    ~DiskSpaceDialog() override;
    BOOL OnInitDialog(HWND window) override;
};
