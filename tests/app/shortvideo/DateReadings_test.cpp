// The table of date texts the search history reads its entries' dates from.
#include "Classes/UGC/TalentSearch/DateReadings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvo {
namespace {

// find answers in two layers: the outer optional tells whether the text is kept at all, the inner
// one holds its date, or nothing for a text kept as no date. The checks below keep the two apart.
TEST(DateReadings, FindsEachTextItKeepsAndNoOther) {
    DateReadings readings;
    EXPECT_FALSE(readings.find("01-March-2026 10:00:00")) << "an empty table";
    // Many texts alike but for their ends, past several growths of the table.
    for (int i = 0; i < 3000; ++i)
        readings.add("01-March-2026 10:00:" + std::to_string(i), platform::Date{double(i)});
    readings.add("yesterday", std::nullopt);
    // 3000 numbered texts and "yesterday"; an entry lost or doubled while the table grew would
    // show here.
    EXPECT_EQ(readings.size(), 3001u);
    for (int i = 0; i < 3000; ++i) {
        const auto found = readings.find("01-March-2026 10:00:" + std::to_string(i));
        ASSERT_TRUE(found && *found) << i;
        EXPECT_EQ((*found)->timeIntervalSince1970, double(i));
    }
    const auto unreadable = readings.find("yesterday");
    ASSERT_TRUE(unreadable) << "a text that reads as no date is known as such";
    EXPECT_FALSE(*unreadable);
    // Near misses: the shared beginning without a number, the number one past the last kept 2999,
    // and "yesterday" one character short and one too long.
    for (const char* other :
         {"", "01-March-2026 10:00:", "01-March-2026 10:00:3000", "yesterda", "yesterday "})
        EXPECT_FALSE(readings.find(other)) << '"' << other << '"';
}

TEST(DateReadings, AWalkFindsEachTextOfAListInAnyOrder) {
    // Kept as a..e; the walks follow that order, break from it, or ask for texts not kept.
    DateReadings readings;
    const std::vector<std::string> kept = {"a", "b", "c", "d", "e"};
    for (std::size_t i = 0; i < kept.size(); ++i)
        readings.add(kept[i], platform::Date{double(i)});
    // Added last, so the kept order is a, b, c, d, e, bb, and it begins like "b" without being
    // equal to it.
    readings.add("bb", std::nullopt);
    const struct {
        const char* name;
        std::vector<std::string> list;
    } walks[] = {
        {"in the kept order", {"a", "b", "c", "d", "e"}},
        {"reversed", {"e", "d", "c", "b", "a"}},
        {"a new text first, then the kept order", {"new", "a", "b", "c"}},
        {"from the middle on, then from the start", {"c", "d", "e", "a", "b"}},
        {"the same text twice", {"b", "b", "c", "c"}},
        {"texts alike but for their ends at the place tried first", {"e", "b", "d", "", "a", "bb", "ee"}},
        {"past the last kept", {"e", "bb", "f", "a"}},
    };
    for (const auto& walk : walks) {
        // One cursor goes through a whole list, so what an earlier lookup left in it bears on the
        // next; a new list starts with a fresh one.
        DateReadings::Cursor cursor;
        for (const auto& text : walk.list) {
            const auto found = readings.find(text, cursor);
            // The cursor may change how a text is reached but not the answer, so the lookup
            // without one serves as the measure.
            EXPECT_EQ(found, readings.find(text)) << walk.name << ": \"" << text << '"';
            const auto place = std::find(kept.begin(), kept.end(), text);
            if (place != kept.end()) {
                ASSERT_TRUE(found && *found) << walk.name << ": " << text;
                // Dates were given by position: "c" stands at index 2 and must read as 2 seconds,
                // wherever the walk asks for it.
                EXPECT_EQ((*found)->timeIntervalSince1970, double(place - kept.begin())) << walk.name;
            } else if (text == "bb") {
                EXPECT_TRUE(found && !*found) << walk.name << ": bb is kept as no date";
            } else {
                EXPECT_FALSE(found) << walk.name << ": " << text;
            }
        }
    }
}

TEST(DateReadings, AddingAKnownTextAgainReplacesItsReading) {
    DateReadings readings;
    readings.add("a", platform::Date{1});
    readings.add("a", std::nullopt);
    EXPECT_EQ(readings.size(), 1u);
    ASSERT_TRUE(readings.find("a"));
    // The text is still known, but its date of 1 second has given way to no date.
    EXPECT_FALSE(*readings.find("a"));
}

} // namespace
} // namespace orvo
