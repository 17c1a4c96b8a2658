#include "dialogs/DialogRegistry.h"
#include "core/Lock.h"

bool RegisterDialog(HWND window, MessageDialog* dialog) {
    Locked locked(RegistryLock);
    if (!ReserveRegistryNode()) return false;
    DialogRegistry.insert(DialogMap::value_type((UINT_PTR)window, dialog)).first->second = dialog;
    return true;
}

// Under the lock.
static DialogMap::iterator Entry(HWND window) { return DialogRegistry.find((UINT_PTR)window); }

MessageDialog* FindDialog(HWND window) {
    Locked locked(RegistryLock);
    DialogMap::iterator entry = Entry(window);
    return entry == DialogRegistry.end() ? nullptr : entry->second;
}

MessageDialog* UnregisterDialog(HWND window) {
    Locked locked(RegistryLock);
    DialogMap::iterator entry = Entry(window);
    if (entry == DialogRegistry.end()) return nullptr;
    MessageDialog* dialog = entry->second;
    DialogRegistry.erase(entry);
    return dialog;
}
