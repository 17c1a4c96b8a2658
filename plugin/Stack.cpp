/*
 * Works the installer's linked list of strings through the globals that RecordCall fills for the
 * current call. Both pops unlink the top entry with TakeTop, copy its text if a buffer was given
 * and free it, returning 0, or 1 when there is no entry. PopInt is PopStringN followed by
 * ParseInt, and PushString puts a newly allocated entry on top.
 */
#include "plugin/Stack.h"
#include "plugin/Globals.h"

#ifdef POMEREL_UNICODE
#define CopyWhole lstrcpyW
#define CopyTextN lstrcpynW
#else
#define CopyWhole lstrcpyA
#define CopyTextN lstrcpynA
#endif

void CopyText(PluginChar* to, const PluginChar* from, int room) { CopyTextN(to, from, room); }

static StackEntry* TakeTop() {
    if (!g_stackTop || !*g_stackTop) return nullptr;
    StackEntry* top = *g_stackTop;
    *g_stackTop = top->next;
    return top;
}

int PopString(PluginChar* buffer) {
    StackEntry* top = TakeTop();
    if (!top) return 1;
    if (buffer) CopyWhole(buffer, top->text);
    GlobalFree(top);
    return 0;
}

int PopStringN(PluginChar* buffer, int size) {
    StackEntry* top = TakeTop();
    if (!top) return 1;
    // Size 0 means the host's string size, so that buffer must hold g_stringSize characters. A
    // negative size copies nothing, yet the entry is still taken.
    if (size == 0) size = g_stringSize;
    if (buffer && size > 0) CopyTextN(buffer, top->text, size);
    GlobalFree(top);
    return 0;
}

void PushString(const PluginChar* text) {
    if (!g_stackTop || g_stringSize <= 0) return;
    StackEntry* entry = (StackEntry*)GlobalAlloc(GPTR, g_stringSize * sizeof(PluginChar) + 8);
    if (!entry) return;  // out of memory: the answer is lost, the stack stays sound
    CopyTextN(entry->text, text ? text : PLUGIN_TEXT(""), g_stringSize);
    entry->next = *g_stackTop;
    *g_stackTop = entry;
}

// Stops at the first character that is no digit of the base: "0x1F" gives 31, "010" gives 8 as
// octal, "08" falls through to decimal 8, and text without digits gives 0.
int ParseInt(const PluginChar* text) {
    unsigned value = 0;
    const PluginChar* p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        for (p += 2;; ++p) {
            unsigned digit;
            if (*p >= '0' && *p <= '9') digit = *p - '0';
            else if (*p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
            else if (*p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
            else break;
            value = value * 16 + digit;
        }
        return (int)value;
    }
    if (p[0] == '0' && p[1] >= '0' && p[1] <= '7') {
        for (++p; *p >= '0' && *p <= '7'; ++p) value = value * 8 + (*p - '0');
        return (int)value;
    }
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
    return (int)(negative ? 0u - value : value);
}

int PopInt() {
    PluginChar buffer[128] = {0};
    // An empty stack and a popped "0" both come back as 0.
    if (PopStringN(buffer, TEXT_ROOM(buffer)) != 0) return 0;
    return ParseInt(buffer);
}
