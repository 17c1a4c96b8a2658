/*
 * Sends script text to the window unchanged, while built-in texts are first converted from code
 * page 936 in the Unicode build.
 */
#include "core/WindowCalls.h"

void SetScriptText(HWND window, const PluginChar* text) {
#ifdef POMEREL_UNICODE
    SetWindowTextW(window, text);
#else
    SetWindowTextA(window, text);
#endif
}

#ifdef POMEREL_UNICODE
// The built-in texts are a few characters long.
static void FromCodePage936(const char* text, WCHAR* out, int room) {
    // The -1 converts the terminator too. A text that does not fit fails as a whole and becomes
    // empty, not cut short.
    if (!MultiByteToWideChar(936, 0, text, -1, out, room)) out[0] = 0;
}
#endif

void SetBuiltInText(HWND window, const char* text) {
#ifdef POMEREL_UNICODE
    WCHAR wide[64];
    FromCodePage936(text, wide, 64);
    SetWindowTextW(window, wide);
#else
    SetWindowTextA(window, text);
#endif
}

void SetBuiltInFace(WindowLogFont& font, const char* face) {
#ifdef POMEREL_UNICODE
    FromCodePage936(face, font.lfFaceName, LF_FACESIZE);
#else
    // Here a long name is cut to LF_FACESIZE - 1 bytes instead.
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
#endif
}
