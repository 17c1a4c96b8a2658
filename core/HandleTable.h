// Window handles and their objects in one block kept sorted by the handle's
// value: a binary search on every message, and an insert that answers "no
// memory" (the plug-in's allocations answer null) with the table unchanged.
// Not locked itself: each registry guards its table.
#pragma once
#include <windows.h>

class HandleTable {
public:
    struct Entry {
        UINT_PTR key;
        void* value;
    };

    ~HandleTable() { clear(); }

    // Null when there is none. Entries move at every insert and erase.
    Entry* find(UINT_PTR key);
    // The entry with the smallest key at or above `key`, or null.
    Entry* lower_bound(UINT_PTR key);
    // The key's entry, made with `value` when there was none (`*added`);
    // null when it had to be made and memory has run out.
    [[nodiscard]] Entry* insert(UINT_PTR key, void* value, bool* added);
    void erase(Entry* entry);
    void clear();
    size_t size() const { return used; }
    bool empty() const { return used == 0; }
    size_t count(UINT_PTR key) { return find(key) ? 1 : 0; }

private:
    Entry* entries = nullptr;
    size_t used = 0;
    size_t capacity = 0;
};
