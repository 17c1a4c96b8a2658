/*
 * The replacement is copied in full before the old text is freed, so a value pointing into that
 * text still works; null stores an empty text.
 */
#include <new>
#include "core/OwnedText.h"
#include <string.h>

OwnedText::~OwnedText() { delete[] text; }

bool OwnedText::Set(const PluginChar* value) {
    size_t length = 0;
    if (value)
        while (value[length]) ++length;
    PluginChar* copy = new (std::nothrow) PluginChar[length + 1];
    if (!copy) return false;
    if (length) memcpy(copy, value, length * sizeof(PluginChar));
    copy[length] = 0;
    delete[] text;
    text = copy;
    return true;
}
