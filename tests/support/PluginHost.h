// Loads the built Pomerel.dll and calls its exports as the installer does:
// a stack of GlobalAlloc blocks, the plug-in frame, cdecl by plain name.
// The build is the one POMEREL_FLAVOUR names ("x86-ansi", the default, or
// "x86-unicode", each with "-poison" after it for the test build whose freed
// memory faults at once); a Unicode host keeps UTF-16 entries of 8 + 2 x string size
// bytes and converts the tests' texts with the system code page, as a
// Unicode installer holds the same script texts.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "plugin/PluginApi.h"

class PluginHost {
public:
    explicit PluginHost(int stringSize = 1024, bool unicode = UnicodeFlavour());
    // Whether POMEREL_FLAVOUR asks for the Unicode build.
    static bool UnicodeFlavour();
    // Whether it asks for the test build whose freed memory faults at once.
    static bool PoisonFlavour();
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // Pushes in the order given, so that the first value ends on top:
    // Args({"1", "path"}) leaves "1" to be popped first.
    void Args(const std::vector<std::string>& valuesTopFirst);
    void Push(const std::string& text);
    std::string Pop();  // "" and a test failure when the stack is empty
    std::vector<std::string> Stack() const;  // top first
    size_t Depth() const;
    // An entry's text in the system code page.
    std::string Text(const StackEntry* entry) const;
    void ClearStack();

    void Call(const char* name, HWND parent = nullptr, ExtraParameters* extra = nullptr);
    // Calls with no stack at all (a null stack top).
    void CallWithoutStack(const char* name, HWND parent = nullptr);
    FARPROC Proc(const char* name) const;

    HMODULE module;
    bool unicode;
    StackEntry* top;
    int stringSize;
    char variables[1024 * 25];
};

// A window handle as the script writes it.
std::string HandleText(HWND hwnd);
