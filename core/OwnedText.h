// An owned text of stack characters, copied in; empty until set.
#pragma once
#include "plugin/Stack.h"

class OwnedText {
public:
    OwnedText() : text(nullptr) {}
    ~OwnedText();
    OwnedText(const OwnedText&) = delete;
    OwnedText& operator=(const OwnedText&) = delete;
    // False when there is no memory for the copy: the old text stays.
    bool Set(const PluginChar* value);
    const PluginChar* c_str() const { return text ? text : PLUGIN_TEXT(""); }

private:
    PluginChar* text;
};
