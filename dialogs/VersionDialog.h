// A yes or no question, with the warning triangle.
#pragma once
#include "dialogs/MessageDialog.h"

class VersionDialog : public MessageDialog {
public:
    explicit VersionDialog(HWND owner);
    ~VersionDialog() override;
    BOOL OnInitDialog(HWND window) override;
};
