/*
 * Keeps handle entries sorted in one growing array. lower_bound does the searching for both find
 * and insert, and insert places a new key where that search ends, which keeps the order.
 */
#include "core/HandleTable.h"
#include <new>
#include <string.h>

HandleTable::Entry* HandleTable::lower_bound(UINT_PTR key) {
    size_t low = 0, high = used;
    // Keys before `low` are smaller than `key`; those from `high` on are not.
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (entries[middle].key < key) low = middle + 1;
        else high = middle;
    }
    return low < used ? entries + low : nullptr;
}

HandleTable::Entry* HandleTable::find(UINT_PTR key) {
    Entry* entry = lower_bound(key);
    return entry && entry->key == key ? entry : nullptr;
}

HandleTable::Entry* HandleTable::insert(UINT_PTR key, void* value, bool* added) {
    Entry* at = lower_bound(key);
    *added = !(at && at->key == key);
    if (!*added) return at;
    size_t index = at ? at - entries : used;
    if (used == capacity) {
        size_t grown = capacity ? capacity * 2 : 16;
        Entry* bigger = (Entry*)::operator new(grown * sizeof(Entry), std::nothrow);
        // The old block is still in place, so failure loses nothing.
        if (!bigger) return nullptr;
        if (used) memcpy(bigger, entries, used * sizeof(Entry));
        ::operator delete(entries);
        entries = bigger;
        capacity = grown;
    }
    memmove(entries + index + 1, entries + index, (used - index) * sizeof(Entry));
    ++used;
    entries[index].key = key;
    entries[index].value = value;
    return entries + index;
}

void HandleTable::erase(Entry* entry) {
    --used;
    // `used` is already reduced: erasing index 1 of 3 moves one entry down.
    memmove(entry, entry + 1, (entries + used - entry) * sizeof(Entry));
}

void HandleTable::clear() {
    ::operator delete(entries);
    // Reset so the table can be filled again and a second clear is harmless.
    entries = nullptr;
    used = capacity = 0;
}
