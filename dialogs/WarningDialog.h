// OK or cancel over a single message line, with the red sign.
#pragma once
#include "dialogs/MessageDialog.h"

class WarningDialog : public MessageDialog {
public:
    WarningDialog(HWND owner, int autoDelete);
    ~WarningDialog() override;
    BOOL OnInitDialog(HWND window) override;
};
