// The stack side shared by the four dialog exports.
#pragma once
#include "dialogs/MessageDialog.h"

// Takes `textCount` texts off the stack (background file, title, message,
// detail), runs the dialog and pushes "OK", "CANCEL", or `failureAnswer`
// when the dialog could not be shown.
void RunDialogExport(MessageDialog& dialog, int textCount, const PluginChar* failureAnswer);
