#include "support/PluginHost.h"
#include <gtest/gtest.h>
#include <stdio.h>

typedef void(__cdecl* ExportFn)(HWND, int, char*, StackEntry**, ExtraParameters*);

PluginHost::PluginHost(int stringSize_, const char* dllPath) : top(nullptr), stringSize(stringSize_) {
    memset(variables, 0, sizeof(variables));
    module = LoadLibraryA(dllPath);
    EXPECT_NE(module, nullptr) << "cannot load " << dllPath << " error " << GetLastError();
}

PluginHost::~PluginHost() {
    ClearStack();
    if (module) FreeLibrary(module);
}

void PluginHost::Push(const std::string& text) {
    StackEntry* entry = (StackEntry*)GlobalAlloc(GPTR, stringSize + 8);
    lstrcpynA(entry->text, text.c_str(), stringSize);
    entry->next = top;
    top = entry;
}

void PluginHost::Args(const std::vector<std::string>& valuesTopFirst) {
    for (size_t i = valuesTopFirst.size(); i-- > 0;) Push(valuesTopFirst[i]);
}

std::string PluginHost::Pop() {
    if (!top) {
        ADD_FAILURE() << "pop from an empty stack";
        return "";
    }
    StackEntry* entry = top;
    top = entry->next;
    std::string text(entry->text);
    GlobalFree(entry);
    return text;
}

std::vector<std::string> PluginHost::Stack() const {
    std::vector<std::string> out;
    for (StackEntry* e = top; e; e = e->next) out.push_back(e->text);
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
    sprintf(text, "%d", (int)(INT_PTR)hwnd);
    return text;
}
