/*
 * Plays the installer's part for the plug-in: it loads the DLL, keeps the linked stack of text
 * entries and calls exports by name. A test pushes arguments, Call hands over the address of
 * `top`, the export pops and pushes through it, and the test reads what is left with Pop or Stack.
 * Entries come from GlobalAlloc on both sides, so either may free what the other made. Texts are
 * narrow in the tests and converted at Push and Text when the host is Unicode.
 */
#include "support/PluginHost.h"
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void(__cdecl* ExportFn)(HWND, int, char*, StackEntry**, ExtraParameters*);

static std::wstring Wide(const std::string& text) {
    std::wstring out(text.size() + 1, L'\0');
    // The length of -1 makes the count include the terminator: "abc" gives 4, so the string is cut
    // to 3.
    int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &out[0], (int)out.size());
    out.resize(n > 0 ? n - 1 : 0);
    return out;
}

static std::string Narrow(const WCHAR* text) {
    // The first call only measures, terminator included; the second converts.
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n : 1, '\0');
    if (n > 0) WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(strlen(out.c_str()));
    return out;
}

std::string PluginHost::Text(const StackEntry* entry) const {
    return unicode ? Narrow((const WCHAR*)entry->text) : std::string(entry->text);
}

bool PluginHost::UnicodeFlavour() {
    const char* flavour = getenv("POMEREL_FLAVOUR");
    // Compares only the first 11 characters, so "x86-unicode-poison" counts as Unicode too.
    return flavour && !strncmp(flavour, "x86-unicode", 11);
}

bool PluginHost::PoisonFlavour() {
    const char* flavour = getenv("POMEREL_FLAVOUR");
    return flavour && strstr(flavour, "-poison");
}

PluginHost::PluginHost(int stringSize_, bool unicode_) : unicode(unicode_), top(nullptr), stringSize(stringSize_) {
    memset(variables, 0, sizeof(variables));
    std::string path = unicode ? POMEREL_UNICODE_DLL_PATH : POMEREL_DLL_PATH;
    // The test build of the same flavour sits beside it: x86-ansi-poison\Pomerel.dll.
    if (PoisonFlavour()) path.insert(path.rfind('\\'), "-poison");
    const char* dllPath = path.c_str();
    module = LoadLibraryA(dllPath);
    // A failed load is reported but the host stays usable: Proc then returns null and Call fails
    // its assertion.
    EXPECT_NE(module, nullptr) << "cannot load " << dllPath << " error " << GetLastError();
}

PluginHost::~PluginHost() {
    ClearStack();
    if (module) FreeLibrary(module);
}

void PluginHost::Push(const std::string& text) {
    // With 1024 characters this is 1032 bytes, or 2056 for UTF-16; the 8 extra bytes leave room
    // for the link. A longer text is cut to stringSize - 1 characters and a terminator.
    StackEntry* entry = (StackEntry*)GlobalAlloc(GPTR, stringSize * (unicode ? 2 : 1) + 8);
    if (unicode) {
        std::wstring wide = Wide(text);
        lstrcpynW((WCHAR*)entry->text, wide.c_str(), stringSize);
    } else {
        lstrcpynA(entry->text, text.c_str(), stringSize);
    }
    entry->next = top;
    top = entry;
}

void PluginHost::Args(const std::vector<std::string>& valuesTopFirst) {
    // Pushes from the last value to the first. The test comes before the decrement, so the
    // unsigned index stops at 0 and an empty list pushes nothing.
    for (size_t i = valuesTopFirst.size(); i-- > 0;) Push(valuesTopFirst[i]);
}

std::string PluginHost::Pop() {
    if (!top) {
        ADD_FAILURE() << "pop from an empty stack";
        return "";
    }
    StackEntry* entry = top;
    top = entry->next;
    // The text is copied out before its block is freed.
    std::string text = Text(entry);
    GlobalFree(entry);
    return text;
}

std::vector<std::string> PluginHost::Stack() const {
    std::vector<std::string> out;
    for (StackEntry* e = top; e; e = e->next) out.push_back(Text(e));
    return out;
}

size_t PluginHost::Depth() const {
    size_t n = 0;
    for (StackEntry* e = top; e; e = e->next) ++n;
    return n;
}

void PluginHost::ClearStack() {
    while (top) {
        StackEntry* e = top;
        top = e->next;
        GlobalFree(e);
    }
}

FARPROC PluginHost::Proc(const char* name) const {
    return module ? GetProcAddress(module, name) : nullptr;
}

void PluginHost::Call(const char* name, HWND parent, ExtraParameters* extra) {
    ExportFn fn = (ExportFn)Proc(name);
    // ASSERT_NE returns from the function on failure, which works only in one that returns void.
    ASSERT_NE(fn, nullptr) << "no export " << name;
    fn(parent, stringSize, variables, &top, extra);
}

void PluginHost::CallWithoutStack(const char* name, HWND parent) {
    ExportFn fn = (ExportFn)Proc(name);
    ASSERT_NE(fn, nullptr) << "no export " << name;
    fn(parent, stringSize, variables, nullptr, nullptr);
}

std::string HandleText(HWND hwnd) {
    char text[32];
    // Written as a signed 32-bit decimal, so 0xFFFF1234 becomes -60876.
    sprintf(text, "%d", (int)(INT_PTR)hwnd);
    return text;
}
