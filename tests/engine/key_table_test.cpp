#include "engine/key_table.h"

#include <map>
#include <random>

#include <gtest/gtest.h>

namespace bm {
namespace {

/// Every value found where a plain map says it is, and nothing found that the map lacks.
void ExpectSame(KeyTable<int>& table, const std::map<std::uint64_t, int>& model, std::uint64_t step,
                int keys) {
    ASSERT_EQ(table.size(), model.size());
    for (std::uint64_t i = 0; i < std::uint64_t(keys); ++i) {
        const std::uint64_t key = step * i;
        const int* found = table.Find(key);
        const auto expected = model.find(key);
        ASSERT_EQ(found != nullptr, expected != model.end()) << "key " << key;
        if (found) {
            ASSERT_EQ(*found, expected->second) << "key " << key;
        }
    }
}

// Keys that differ only in their high bits, or by a step of many slots, crowd into runs that wrap around the
// end of the table, where removing from the middle of a run is easiest to get wrong.
TEST(KeyTableTest, KeepsWhatAPlainMapKeepsThroughAddingAndRemoving) {
    struct Case {
        std::uint64_t step;
        int keys;
    };
    for (const auto [step, keys] :
         {Case{1, 300}, Case{1ull << 58, 40}, Case{64, 200}, Case{1ull << 32, 120}}) {
        SCOPED_TRACE(step);
        std::mt19937 random(7);
        KeyTable<int> table;
        std::map<std::uint64_t, int> model;
        for (int round = 0; round < 6; ++round) {
            for (int i = 0; i < keys; ++i) {
                const std::uint64_t key = step * (random() % (2 * keys));
                const int value = int(random() % 1000);
                table[key] = value;
                model[key] = value;
            }
            // A third of them, then two thirds, so that both lone holes and long stretches of them are made.
            const auto removed = [&](std::uint64_t key, int value) {
                return ((key / step + value) % 3 == 0) != round % 2;
            };
            table.EraseIf(removed);
            std::erase_if(model, [&](const auto& entry) { return removed(entry.first, entry.second); });
        }
        ExpectSame(table, model, step, 2 * keys);
    }
}

TEST(KeyTableTest, RemovingEverythingLeavesItEmptyAndUsable) {
    KeyTable<int> table;
    EXPECT_EQ(table.Find(3), nullptr);
    for (int key = 0; key < 100; ++key) table[key] = key;
    table.EraseIf([](std::uint64_t, int) { return true; });
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Find(5), nullptr);
    table[5] = 9;
    EXPECT_EQ(*table.Find(5), 9);
}

}  // namespace
}  // namespace bm
