// Every skinned window's object, keyed by window handle.
#pragma once
#include <windows.h>
#include <map>

class SkinWindow;

// Ordered by the handle's unsigned value: logarithmic lookup on every message.
typedef std::map<UINT_PTR, SkinWindow*> ControlMap;
extern ControlMap ControlRegistry;

bool IsRegistered(HWND hwnd);
SkinWindow* FindSkinWindow(HWND hwnd);
void RegisterSkinWindow(HWND hwnd, SkinWindow* object);
void UnregisterSkinWindow(HWND hwnd);
void ClearRegistry();
