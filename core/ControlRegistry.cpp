#include "core/ControlRegistry.h"
#include "core/Lock.h"
#include "core/WindowHandle.h"

namespace {
// The key of a handle in any form. Outside the lock: it asks the system.
UINT_PTR Key(HWND hwnd) { return (UINT_PTR)FullWindowHandle(hwnd); }

// Under the lock: removes the entry if it holds `object` (any object when
// `anyObject`).
bool Erase(UINT_PTR key, SkinWindow* object, bool anyObject) {
    ControlMap::iterator it = ControlRegistry.find(key);
    if (it == ControlRegistry.end() || (!anyObject && it->second != object)) return false;
    ControlRegistry.erase(it);
    return true;
}
}  // namespace

bool LookUpSkinWindow(HWND hwnd, SkinWindow** object) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    ControlMap::iterator it = ControlRegistry.find(key);
    if (it == ControlRegistry.end()) return false;
    *object = it->second;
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
    return ReserveRegistryNode() && ControlRegistry.insert(ControlMap::value_type(key, object)).second;
}

bool RegisterSkinWindow(HWND hwnd, SkinWindow* object) {
    UINT_PTR key = Key(hwnd);
    Locked locked(RegistryLock);
    if (!ReserveRegistryNode()) return false;
    // An existing entry leaves the block set aside for the next insert.
    ControlRegistry.insert(ControlMap::value_type(key, object)).first->second = object;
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
    return Erase(key, object, false);
}

void ClearRegistry() {
    Locked locked(RegistryLock);
    ControlRegistry.clear();
}

bool NextSkinWindow(UINT_PTR from, HWND* hwnd, SkinWindow** object) {
    Locked locked(RegistryLock);
    ControlMap::iterator it = ControlRegistry.lower_bound(from);
    if (it == ControlRegistry.end()) return false;
    *hwnd = (HWND)it->first;
    *object = it->second;
    return true;
}
