// The registries' sorted table against std::map driven by the same random
// inserts and erases: every lookup, walk and size agrees, across growth.
#include <gtest/gtest.h>
#include <map>
#include "core/HandleTable.h"

// Each step changes the table and the model alike, then compares the outcome, the size and one
// lower_bound. The fixed seed makes a failing step repeatable.
TEST(HandleTable, AgreesWithAMapThroughRandomInsertsAndErases) {
    HandleTable table;
    std::map<UINT_PTR, void*> model;
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int step = 0; step < 4000; ++step) {
        // Only 300 multiples of 4, 0 to 1196, are possible in each half, so keys repeat often.
        // Every seventh step sets the top bit, which a signed comparison would sort before the
        // small keys.
        UINT_PTR key = next() % 300 * 4 + (step % 7 == 0 ? 0x80000000u : 0);
        void* value = (void*)(UINT_PTR)(step + 1);
        if (next() % 3) {
            bool added;
            HandleTable::Entry* entry = table.insert(key, value, &added);
            ASSERT_NE(entry, nullptr);
            bool modelAdded = model.insert({key, value}).second;
            ASSERT_EQ(added, modelAdded) << "key " << key;
            ASSERT_EQ(entry->key, key);
            // std::map keeps the first value when a key is inserted again, so the table must not
            // overwrite it either.
            ASSERT_EQ(entry->value, model[key]);
        } else if (HandleTable::Entry* entry = table.find(key)) {
            ASSERT_EQ(model.count(key), 1u);
            table.erase(entry);
            model.erase(key);
        } else {
            ASSERT_EQ(model.count(key), 0u);
        }
        ASSERT_EQ(table.size(), model.size());
        // Probes up to 1299 also fall between the keys and beyond 1196, where the answer is the
        // first high key or null.
        UINT_PTR probe = next() % 1300 + (step % 5 == 0 ? 0x80000000u : 0);
        HandleTable::Entry* at = table.lower_bound(probe);
        auto expected = model.lower_bound(probe);
        if (expected == model.end()) {
            ASSERT_EQ(at, nullptr) << "probe " << probe;
        } else {
            ASSERT_NE(at, nullptr) << "probe " << probe;
            ASSERT_EQ(at->key, expected->first);
            ASSERT_EQ(at->value, expected->second);
        }
    }
    // A walk by lower_bound visits every entry once, in unsigned order.
    size_t walked = 0;
    UINT_PTR from = 0;
    for (auto& pair : model) {
        HandleTable::Entry* entry = table.lower_bound(from);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->key, pair.first);
        // The next search starts one above the key just found; starting at the key itself would
        // find the same entry again.
        from = entry->key + 1;
        ++walked;
    }
    EXPECT_EQ(walked, model.size());
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.lower_bound(0), nullptr);
}
