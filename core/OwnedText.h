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
    [[nodiscard]] bool Set(const PluginChar* value);
    void Swap(OwnedText& other) {
        PluginChar* mine = text;
        text = other.text;
        other.text = mine;
    }
    const PluginChar* c_str() const { return text ? text : PLUGIN_TEXT(""); }

private:
    PluginChar* text;
};
