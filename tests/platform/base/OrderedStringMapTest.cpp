/*
 * Checks OrderedStringMap against std::map for lookups and against a list of arrivals for its
 * order, then checks that copies and moves stand on their own once the source is gone.
 */
#include "platform/base/OrderedStringMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace Trunel {
namespace {

TEST(OrderedStringMapTest, AgreesWithAPlainMapAsItGrowsAndKeepsTheOrderOfArrival)
{
    std::mt19937 random(3);
    OrderedStringMap<int> map;
    std::map<std::string, int> expected;
    std::vector<std::string> arrivals;
    for (int step = 0; step < 5000; ++step) {
        // 5000 draws from 2000 possible keys give both new keys and repeats.
        const std::string key = std::to_string(random() % 2000);
        ASSERT_EQ(map.Find(key) != nullptr, expected.contains(key));
        const auto [value, isNew] = map.FindOrAdd(key);
        ASSERT_EQ(isNew, !expected.contains(key));
        // value refers to the stored entry, so counting up here is seen by later steps; a new
        // entry has to start at 0.
        ASSERT_EQ(++value, ++expected[key]);
        if (isNew)
            arrivals.push_back(key);
    }
    EXPECT_TRUE(std::ranges::equal(map.GetEntries(), arrivals, {}, &OrderedStringMap<int>::Entry::first));
}

TEST(OrderedStringMapTest, KeysStayValidThroughCopiesAndMovesAndTheMovedFromMapIsEmpty)
{
    const std::string longKey(40'000, 'k');
    auto original = std::make_unique<OrderedStringMap<int>>();
    for (int i = 0; i < 3000; ++i)
        (*original)["key " + std::to_string(i)] = i;
    (*original)[longKey] = -1;

    OrderedStringMap<int> copy = *original;
    OrderedStringMap<int> moved = std::move(*original);
    EXPECT_TRUE(original->GetEntries().empty());
    (*original)["fresh"] = 7;
    // Destroyed before the checks, so a key in copy or moved that still pointed into the
    // original's storage would dangle.
    original.reset();

    for (const OrderedStringMap<int>* map : {&copy, &moved}) {
        // 3000 numbered keys and longKey make 3001, with "key 2999" at index 2999.
        ASSERT_EQ(map->GetEntries().size(), 3001U);
        EXPECT_EQ(map->GetEntries()[2999].first, "key 2999");
        EXPECT_EQ(map->Find(longKey) ? *map->Find(longKey) : 0, -1);
        EXPECT_EQ(map->Find("key 1234") ? *map->Find("key 1234") : 0, 1234);
        EXPECT_EQ(map->Find("fresh"), nullptr);
    }
    copy = moved;
    moved = OrderedStringMap<int>();
    EXPECT_EQ(copy.Find("key 17") ? *copy.Find("key 17") : 0, 17);
}

} // namespace
} // namespace Trunel
