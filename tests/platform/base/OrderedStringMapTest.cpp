#include "platform/base/OrderedStringMap.h"

#include <gtest/gtest.h>

#include <map>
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
        const std::string key = std::to_string(random() % 2000);
        ASSERT_EQ(map.Find(key) != nullptr, expected.contains(key));
        const auto [value, isNew] = map.FindOrAdd(key);
        ASSERT_EQ(isNew, !expected.contains(key));
        ASSERT_EQ(++value, ++expected[key]);
        if (isNew)
            arrivals.push_back(key);
    }
    EXPECT_TRUE(std::ranges::equal(map.GetEntries(), arrivals, {}, &OrderedStringMap<int>::Entry::first));
}

} // namespace
} // namespace Trunel
