// The table of date texts the search history reads its entries' dates from.
#include "Classes/UGC/TalentSearch/DateReadings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

TEST(DateReadings, FindsEachTextItKeepsAndNoOther) {
    DateReadings readings;
    EXPECT_FALSE(readings.find("01-March-2026 10:00:00")) << "an empty table";
    // Many texts alike but for their ends, past several growths of the table.
    for (int i = 0; i < 3000; ++i)
        readings.add("01-March-2026 10:00:" + std::to_string(i), platform::Date{double(i)});
    readings.add("yesterday", std::nullopt);
    EXPECT_EQ(readings.size(), 3001u);
    for (int i = 0; i < 3000; ++i) {
        const auto found = readings.find("01-March-2026 10:00:" + std::to_string(i));
        ASSERT_TRUE(found && *found) << i;
        EXPECT_EQ((*found)->timeIntervalSince1970, double(i));
    }
    const auto unreadable = readings.find("yesterday");
    ASSERT_TRUE(unreadable) << "a text that reads as no date is known as such";
    EXPECT_FALSE(*unreadable);
    for (const char* other :
         {"", "01-March-2026 10:00:", "01-March-2026 10:00:3000", "yesterda", "yesterday "})
        EXPECT_FALSE(readings.find(other)) << '"' << other << '"';
}

TEST(DateReadings, AddingAKnownTextAgainReplacesItsReading) {
    DateReadings readings;
    readings.add("a", platform::Date{1});
    readings.add("a", std::nullopt);
    EXPECT_EQ(readings.size(), 1u);
    ASSERT_TRUE(readings.find("a"));
    EXPECT_FALSE(*readings.find("a"));
}

} // namespace
} // namespace orvo
