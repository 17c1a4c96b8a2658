#include "support/AccessibleRead.h"
#include <oleacc.h>
#include <stdio.h>

namespace {

IAccessible* ClientObject(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), (void**)&object)))
        return nullptr;
    return object;
}


VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

typedef HRESULT (STDMETHODCALLTYPE IAccessible::*TextCall)(VARIANT, BSTR*);
std::wstring Text(IAccessible* object, TextCall call) {
    BSTR text = nullptr;
    HRESULT result = (object->*call)(Self(), &text);
    std::wstring out = SUCCEEDED(result) && text ? std::wstring(text) : std::wstring();
    if (text) SysFreeString(text);
    return out;
}

long Number(HRESULT result, VARIANT& v) {
    long out = SUCCEEDED(result) && v.vt == VT_I4 ? v.lVal : 0;
    VariantClear(&v);
    return out;
}

}  // namespace

AccessibleRead ReadAccessible(HWND window) {
    AccessibleRead read;
    IAccessible* object = ClientObject(window);
    if (!object) return read;
    read.found = true;
    VARIANT self = Self();
    read.name = Text(object, &IAccessible::get_accName);
    read.value = Text(object, &IAccessible::get_accValue);
    read.action = Text(object, &IAccessible::get_accDefaultAction);
    VARIANT v;
    VariantInit(&v);
    read.role = Number(object->get_accRole(self, &v), v);
    VariantInit(&v);
    read.state = Number(object->get_accState(self, &v), v);
    object->Release();
    return read;
}

HRESULT DoAccessibleAction(HWND window) {
    IAccessible* object = ClientObject(window);
    if (!object) return E_FAIL;
    HRESULT result = object->accDoDefaultAction(Self());
    object->Release();
    return result;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), &out[0], size, nullptr, nullptr);
    return out;
}

std::string DescribeAccessible(const AccessibleRead& read) {
    if (!read.found) return "none";
    char numbers[64];
    snprintf(numbers, sizeof(numbers), "|%ld|%08lx|", read.role, read.state);
    return Utf8(read.name) + numbers + Utf8(read.value) + "|" + Utf8(read.action);
}
