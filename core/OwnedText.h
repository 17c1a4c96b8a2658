// An owned 8-bit text, copied in; empty until set.
#pragma once

class OwnedText {
public:
    OwnedText() : text(nullptr) {}
    ~OwnedText();
    OwnedText(const OwnedText&) = delete;
    OwnedText& operator=(const OwnedText&) = delete;
    void Set(const char* value);
    const char* c_str() const { return text ? text : ""; }

private:
    char* text;
};
