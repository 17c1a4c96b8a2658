// Every skinned window's object, keyed by the window's full handle
// (core/WindowHandle.h): every operation takes a handle in any form the
// system takes for the window. Safe from any thread: each operation takes
// RegistryLock for itself alone. The entries are shared; the objects are not
// (core/WindowThread.h).
#pragma once
#include <windows.h>
#include "core/HandleTable.h"

class SkinWindow;

// Sorted by the handle's value: logarithmic lookup on every message.
typedef HandleTable ControlMap;
extern ControlMap ControlRegistry;

bool IsRegistered(HWND hwnd);
SkinWindow* FindSkinWindow(HWND hwnd);
// Whether there is an entry, and its object (which may be null).
[[nodiscard]] bool LookUpSkinWindow(HWND hwnd, SkinWindow** object);
// Makes the entry, or replaces the object of the one there (which needs no
// memory). False when there is no entry and no memory for one.
bool RegisterSkinWindow(HWND hwnd, SkinWindow* object);
// Makes the entry only when the handle has none: two threads attaching to the
// same window cannot both win. False too when memory has run out.
[[nodiscard]] bool AddSkinWindow(HWND hwnd, SkinWindow* object);
// AddSkinWindow, then `publish(object)` under the same hold of the lock: no
// other thread sees the entry before publish is done, and the entry goes
// again when it answers false. Publish must send nothing.
[[nodiscard]] bool AddSkinWindowWith(HWND hwnd, SkinWindow* object, bool (*publish)(SkinWindow* object));
void UnregisterSkinWindow(HWND hwnd);
// Removes the entry only while it still holds this object.
[[nodiscard]] bool RemoveSkinWindow(HWND hwnd, SkinWindow* object);
void ClearRegistry();
// The entry with the smallest handle at or above `from`, for walks that must
// not hold the lock while they act on each entry.
[[nodiscard]] bool NextSkinWindow(UINT_PTR from, HWND* hwnd, SkinWindow** object);
