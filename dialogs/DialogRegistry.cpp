/*
 * Ties each dialog window to its MessageDialog from OnInitDialog until WM_NCDESTROY. The table
 * does not own the objects: the dialog procedure deletes the one UnregisterDialog answers if
 * autoDelete is set.
 */
#include "dialogs/DialogRegistry.h"
#include "core/Lock.h"

bool RegisterDialog(HWND window, MessageDialog* dialog) {
    Locked locked(RegistryLock);
    bool added;
    HandleTable::Entry* entry = DialogRegistry.insert((UINT_PTR)window, dialog, &added);
    if (!entry) return false;
    // An entry already there may still hold another dialog.
    entry->value = dialog;
    return true;
}

MessageDialog* FindDialog(HWND window) {
    Locked locked(RegistryLock);
    HandleTable::Entry* entry = DialogRegistry.find((UINT_PTR)window);
    return entry ? (MessageDialog*)entry->value : nullptr;
}

MessageDialog* UnregisterDialog(HWND window) {
    Locked locked(RegistryLock);
    HandleTable::Entry* entry = DialogRegistry.find((UINT_PTR)window);
    if (!entry) return nullptr;
    MessageDialog* dialog = (MessageDialog*)entry->value;
    DialogRegistry.erase(entry);
    return dialog;
}
