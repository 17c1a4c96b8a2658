#include "core/ControlRegistry.h"
#include "core/Lock.h"

namespace {
// The last window looked up: a run of messages for one window skips the
// tree. Read and written under the lock like the map, and emptied by every
// change, so it never names an object the map no longer holds.
UINT_PTR g_lastHandle = 0;
SkinWindow* g_lastObject = nullptr;
bool g_lastValid = false;

// Under the lock: removes the entry if it holds `object` (any object when
// `anyObject`).
bool Erase(HWND hwnd, SkinWindow* object, bool anyObject) {
    g_lastValid = false;
    ControlMap::iterator it = ControlRegistry.find((UINT_PTR)hwnd);
    if (it == ControlRegistry.end() || (!anyObject && it->second != object)) return false;
    ControlRegistry.erase(it);
    return true;
}
}  // namespace

bool LookUpSkinWindow(HWND hwnd, SkinWindow** object) {
    UINT_PTR key = (UINT_PTR)hwnd;
    Locked locked(RegistryLock);
    if (!g_lastValid || g_lastHandle != key) {
        ControlMap::iterator it = ControlRegistry.find(key);
        if (it == ControlRegistry.end()) return false;
        g_lastHandle = key;
        g_lastObject = it->second;
        g_lastValid = true;
    }
    *object = g_lastObject;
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
    Locked locked(RegistryLock);
    g_lastValid = false;
    return ReserveRegistryNode() && ControlRegistry.insert(ControlMap::value_type((UINT_PTR)hwnd, object)).second;
}

bool RegisterSkinWindow(HWND hwnd, SkinWindow* object) {
    Locked locked(RegistryLock);
    g_lastValid = false;
    if (!ReserveRegistryNode()) return false;
    // An existing entry leaves the block set aside for the next insert.
    ControlRegistry.insert(ControlMap::value_type((UINT_PTR)hwnd, object)).first->second = object;
    return true;
}

void UnregisterSkinWindow(HWND hwnd) {
    Locked locked(RegistryLock);
    Erase(hwnd, nullptr, true);
}

bool RemoveSkinWindow(HWND hwnd, SkinWindow* object) {
    Locked locked(RegistryLock);
    return Erase(hwnd, object, false);
}

void ClearRegistry() {
    Locked locked(RegistryLock);
    g_lastValid = false;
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
