#include "core/ControlRegistry.h"

bool IsRegistered(HWND hwnd) { return ControlRegistry.count((UINT_PTR)hwnd) != 0; }

SkinWindow* FindSkinWindow(HWND hwnd) {
    ControlMap::iterator it = ControlRegistry.find((UINT_PTR)hwnd);
    return it == ControlRegistry.end() ? nullptr : it->second;
}

void RegisterSkinWindow(HWND hwnd, SkinWindow* object) { ControlRegistry[(UINT_PTR)hwnd] = object; }

void UnregisterSkinWindow(HWND hwnd) { ControlRegistry.erase((UINT_PTR)hwnd); }

void ClearRegistry() { ControlRegistry.clear(); }
