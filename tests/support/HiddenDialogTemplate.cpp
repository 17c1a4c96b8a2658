#include "support/HiddenDialogTemplate.h"

bool HiddenDialogTemplate(HMODULE dll, std::vector<BYTE>* bytes) {
    HRSRC found = FindResourceA(dll, MAKEINTRESOURCEA(101), (LPCSTR)RT_DIALOG);
    if (!found) return false;
    const BYTE* start = (const BYTE*)LockResource(LoadResource(dll, found));
    bytes->assign(start, start + SizeofResource(dll, found));
    // The template's style follows its DLGTEMPLATEEX header's three DWORDs.
    *(DWORD*)&(*bytes)[12] &= ~WS_VISIBLE;
    return true;
}
