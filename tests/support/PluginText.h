// A test's text as the build's stack texts hold it: wide on the Unicode
// objects, as it is on the 8-bit ones.
#pragma once
#include <windows.h>
#include <string>
#include "plugin/Stack.h"

inline std::basic_string<PluginChar> Text(const std::string& text) {
#ifdef POMEREL_UNICODE
    WCHAR wide[1024] = {0};
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 1024);
    return wide;
#else
    return text;
#endif
}
