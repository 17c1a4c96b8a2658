// The message dialogs' template as the built DLL carries it, made invisible,
// for white-box tests that create a dialog without showing it.
#pragma once
#include <windows.h>
#include <vector>

// False when the DLL has no such template.
bool HiddenDialogTemplate(HMODULE dll, std::vector<BYTE>* bytes);
