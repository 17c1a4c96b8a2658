// Every running message dialog, keyed by its window handle.
#pragma once
#include <windows.h>
#include <map>

class MessageDialog;

typedef std::map<UINT_PTR, MessageDialog*> DialogMap;
extern DialogMap DialogRegistry;
