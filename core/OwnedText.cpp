#include "core/OwnedText.h"
#include <string.h>

OwnedText::~OwnedText() { delete[] text; }

void OwnedText::Set(const char* value) {
    size_t length = value ? strlen(value) : 0;
    char* copy = new char[length + 1];
    if (!copy) return;  // out of memory: keep the old text
    if (length) memcpy(copy, value, length);
    copy[length] = 0;
    delete[] text;
    text = copy;
}
