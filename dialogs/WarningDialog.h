// OK or cancel over a single message line, with the red sign.
#pragma once
#include "dialogs/MessageDialog.h"

class WarningDialog : public MessageDialog {
public:
    explicit WarningDialog(HWND owner);
    ~WarningDialog() override;
    BOOL OnInitDialog(HWND window) override;
};
