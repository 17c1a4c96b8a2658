// What an accessibility client reads of a window's client object
// (AccessibleObjectFromWindow, OBJID_CLIENT): the test's screen reader.
// The calling thread must have COM (CoInitialize).
#pragma once
#include <windows.h>
#include <string>

struct AccessibleRead {
    bool found = false;  // an object answered
    std::wstring name;
    long role = 0;
    long state = 0;
    std::wstring value;
    std::wstring action;
};

AccessibleRead ReadAccessible(HWND window);
// accDoDefaultAction on the window's client object.
HRESULT DoAccessibleAction(HWND window);
// "name|role|state|value|action" in UTF-8, with the state bits in hex.
std::string DescribeAccessible(const AccessibleRead& read);
std::string Utf8(const std::wstring& text);
