// Every running message dialog, keyed by its window handle. Dialogs run on
// whichever thread calls their export, so each operation takes RegistryLock.
#pragma once
#include <windows.h>
#include "core/HandleTable.h"

class MessageDialog;

typedef HandleTable DialogMap;
extern DialogMap DialogRegistry;

// Makes the entry, or replaces the dialog of the one there; false when there
// is no memory for a new entry.
[[nodiscard]] bool RegisterDialog(HWND window, MessageDialog* dialog);
MessageDialog* FindDialog(HWND window);
// Removes the entry and answers the dialog it held (null when none).
MessageDialog* UnregisterDialog(HWND window);
