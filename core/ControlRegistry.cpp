#include "core/ControlRegistry.h"
#include "core/Lock.h"
#include "core/WindowHandle.h"

namespace {
// The key of a handle in any form. Outside the lock: it asks the system. A
// value that names no window of this process keys only itself: no subclass
// is ever entered under it (SkinWindow::Subclass).
UINT_PTR Key(HWND hwnd) {
    HWND full = FullWindowHandle(hwnd);
    return (UINT_PTR)(full ? full : hwnd);
}

// Under the lock: removes the entry if it holds `object` (any object when
// `anyObject`).
bool Erase(UINT_PTR key, SkinWindow* object, bool anyObject) {
    HandleTable::Entry* entry = ControlRegistry.find(key);
    if (!entry || (!anyObject && entry->value != object)) return false;
    ControlRegistry.erase(entry);
    return true;
}
}  // namespace

bool LookUpSkinWindow(HWND hwnd, SkinWindow** object) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    HandleTable::Entry* entry = ControlRegistry.find(key);
    // On a miss `object` is left unset, so callers must test the result first.
    if (!entry) return false;
    *object = (SkinWindow*)entry->value;
    return true;
}

bool IsRegistered(HWND hwnd) {
    SkinWindow* object;
    return LookUpSkinWindow(hwnd, &object);
}

SkinWindow* FindSkinWindow(HWND hwnd) {
    SkinWindow* object;
    return LookUpSkinWindow(hwnd, &object) ? object : nullptr;
}

bool AddSkinWindow(HWND hwnd, SkinWindow* object) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    bool added;
    // An entry already there is also returned non-null; `added` tells the two cases apart.
    return ControlRegistry.insert(key, object, &added) && added;
}

bool AddSkinWindowWith(HWND hwnd, SkinWindow* object, bool (*publish)(SkinWindow* object)) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    bool added;
    if (!ControlRegistry.insert(key, object, &added) || !added) return false;
    if (publish(object)) return true;
    Erase(key, object, false);
    return false;
}

bool RegisterSkinWindow(HWND hwnd, SkinWindow* object) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    bool added;
    HandleTable::Entry* entry = ControlRegistry.insert(key, object, &added);
    if (!entry) return false;
    // Needed for an entry that was already there, since insert leaves its old value.
    entry->value = object;
    return true;
}

void UnregisterSkinWindow(HWND hwnd) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    Erase(key, nullptr, true);
}

bool RemoveSkinWindow(HWND hwnd, SkinWindow* object) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    // If another object has since taken over the handle, its entry stays.
    return Erase(key, object, false);
}

void ClearRegistry() {
    Locked locked(RegistryLock);
    ControlRegistry.clear();
}

bool NextSkinWindow(UINT_PTR from, HWND* hwnd, SkinWindow** object) {
    // `from` is compared as it is. With keys 0x10 and 0x20, 0 finds 0x10, 0x11 finds 0x20, and
    // 0x21 ends the walk.
    Locked locked(RegistryLock);
    HandleTable::Entry* entry = ControlRegistry.lower_bound(from);
    if (!entry) return false;
    *hwnd = (HWND)entry->key;
    *object = (SkinWindow*)entry->value;
    return true;
}
