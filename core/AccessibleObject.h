// What a control the plug-in draws itself tells accessibility clients (MSAA,
// and UI Automation through it), where the stock control's answer would not
// say what it is: a link, a named image button, a bar's value, a dialog.
// The object a client gets keeps only the window handle: each question is
// asked of the window again (AccessibleFactsMessage), so a client may keep
// it after the window and its skin are gone and get "not connected".
#pragma once
#include <windows.h>

struct AccessibleFacts {
    LONG role;            // ROLE_SYSTEM_*
    LONG state;           // bits beyond what the window shows (pressed, linked, focusable)
    WCHAR name[260];      // empty: no name
    WCHAR value[32];      // empty: no value
    const WCHAR* action;  // the default action's name, or null for none
};

// Sent to the window with an AccessibleFacts* (zeroed) in lParam and
// AccessibleFactsKey() in wParam; a window that fills it answers nonzero.
// The name of a registered message is no secret: the key, this process's
// own, keeps another process from having a pointer of its choice written to.
UINT AccessibleFactsMessage();
WPARAM AccessibleFactsKey();
// Whether a facts message is this process's own question.
bool IsFactsQuestion(UINT message, WPARAM wParam, LPARAM lParam);
// Posted to the window when a client asks for the default action: the
// control does what a click does, after the client's call has returned.
UINT AccessibleActionMessage();

// The answer to WM_GETOBJECT for a window that tells its own facts: an object
// for OBJID_CLIENT. False for any other object (or without oleacc): the
// caller lets the stock procedure answer.
bool AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT* result);

// The window's text as a client reads it: with `marks` (a text drawn with
// its prefixes) the mnemonic marks taken out, "&&" read as one "&".
void NameFromText(HWND window, WCHAR* name, int size, bool marks);

// Tells clients listening for WinEvents about the window's client object.
void RaiseAccessibleEvent(HWND window, DWORD event);
