// A program is still running: install now or later, with the warning triangle.
#pragma once
#include "dialogs/MessageDialog.h"

class RunningDialog : public MessageDialog {
public:
    explicit RunningDialog(HWND owner);
    ~RunningDialog() override;
    BOOL OnInitDialog(HWND window) override;
};
