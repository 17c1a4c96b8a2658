// The window calls whose width follows the stack's: the 8-bit build talks to
// windows in the system code page, the Unicode build in UTF-16, so that no
// text passes through a code page that cannot hold it (a window subclassed
// with the 8-bit procedure calls gets its texts converted on every message).
#pragma once
#include <windows.h>
#include "plugin/Stack.h"

#ifdef POMEREL_UNICODE
#define SetWindowProcedure(window, procedure) SetWindowLongW(window, GWL_WNDPROC, (LONG)(procedure))
#define GetWindowProcedure(window) GetWindowLongW(window, GWL_WNDPROC)
#define CallPreviousProcedure CallWindowProcW
#define DialogBoxFromTemplate(instance, id, owner, procedure, param) \
    DialogBoxParamW(instance, MAKEINTRESOURCEW(id), owner, procedure, param)
typedef LOGFONTW WindowLogFont;
#define GetWindowLogFont GetObjectW
#define CreateWindowLogFont CreateFontIndirectW
#define GdipCreateFontFromWindowLogFont GdipCreateFontFromLogfontW
typedef NONCLIENTMETRICSW WindowMetrics;
#define GetSystemParameter SystemParametersInfoW
#else
#define SetWindowProcedure(window, procedure) SetWindowLongA(window, GWL_WNDPROC, (LONG)(procedure))
#define GetWindowProcedure(window) GetWindowLongA(window, GWL_WNDPROC)
#define CallPreviousProcedure CallWindowProcA
#define DialogBoxFromTemplate(instance, id, owner, procedure, param) \
    DialogBoxParamA(instance, MAKEINTRESOURCEA(id), owner, procedure, param)
typedef LOGFONTA WindowLogFont;
#define GetWindowLogFont GetObjectA
#define CreateWindowLogFont CreateFontIndirectA
#define GdipCreateFontFromWindowLogFont GdipCreateFontFromLogfontA
typedef NONCLIENTMETRICSA WindowMetrics;
#define GetSystemParameter SystemParametersInfoA
#endif

// A title or message from the script, as it came off the stack.
void SetScriptText(HWND window, const PluginChar* text);
// One of the plug-in's own texts, stored as code page 936 bytes: the Unicode
// build converts them from 936 itself, so they read right on any system.
void SetBuiltInText(HWND window, const char* text);
// A built-in face name (code page 936 bytes) into a font description.
void SetBuiltInFace(WindowLogFont& font, const char* face);
