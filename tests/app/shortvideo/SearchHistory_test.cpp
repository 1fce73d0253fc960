// The creator-list records and the device's list of past searches: decoding, ordering by date,
// case-insensitive duplicates and what is stored.
#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "Classes/UGC/TalentSearch/SearchHistory.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"

#include "kits/json/Json.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Hands back the raw decode result, so a test can look inside the record or, through ok(), ask
// just whether the body was accepted.
kits::json::Result<UserSearchTalentNewEntity> decodeUserPage(const std::string& body) {
    return kits::json::decode<UserSearchTalentNewEntity>(body);
}

TEST(UserSearchTalentNewEntity, DecodesTheSearchFixtureWithNullsAsAbsent) {
    const auto page = decodeUserPage(testing::shortVideoBody("search-users.json"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->data);
    // An ASSERT, because the lines below index rows 0 and 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(page->data->size(), 3u);
    const auto& first = (*page->data)[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.userId, 500);
    EXPECT_EQ(first.following, true);
    EXPECT_EQ(first.phoneCode, "62");
    const auto& judge = (*page->data)[2];
    EXPECT_EQ(judge.role, "judge");
    EXPECT_FALSE(judge.thumbnail) << "null reads as absent";
    EXPECT_FALSE(judge.following);
    EXPECT_EQ(page->meta->pagination->totalPage, 1);
    EXPECT_EQ(page->status->code, 200);
}

// Missing keys are accepted at the top level and inside meta, but an ads_interval that is present
// must have its video_line. Values are not converted: a user_id of "12" as text, or a following of
// 1, makes the decoding of the whole page fail, not just of that row.
TEST(UserSearchTalentNewEntity, RejectsWhatDoesNotFitTheRecord) {
    const struct {
        const char* name;
        const char* body;
        bool decodes;
    } cases[] = {
        {"empty object", "{}", true},
        {"meta without pagination", R"({"meta":{}})", true},
        {"ads interval without video_line",
         R"({"meta":{"ads_interval":{"user_search_line":1,"video_search_line":2}}})", false},
        {"user id as text", R"({"data":[{"user_id":"12"}]})", false},
        {"following as number", R"({"data":[{"following":1}]})", false},
        {"not JSON", "<html>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUserPage(c.body).ok(), c.decodes) << c.name;
    }
}

TEST(UserSearchTalentNewEntity, EncodesBackUnderTheSameKeysLeavingAbsentFieldsOut) {
    UserSearchTalentNewEntityModel user;
    user.userId = 12;
    user.displayName = "Ana";
    // The comparison is of exact text, so it also fixes the key order and would fail on an unset
    // field written out as null.
    EXPECT_EQ(kits::json::encode(user), R"({"user_id":12,"display_name":"Ana"})");
}

class SearchHistoryTest : public support::AppServiceFixture {
protected:
    // The month, hour and minute are fixed, so entries differ by day and then by second:
    // dateText(5, 30) gives "05-March-2026 10:00:30".
    static std::string dateText(int day, int second) {
        char text[64];
        std::snprintf(text, sizeof text, "%02d-March-2026 10:00:%02d", day, second);
        return text;
    }
    static std::vector<std::string> titles(const std::vector<SearchHistoryEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            out.push_back(entry.count("title") ? entry.at("title") : "<none>");
        return out;
    }
};

TEST_F(SearchHistoryTest, ReadsNewestFirstKeepingTheOrderOfEqualDatesAndUnreadableOnesLast) {
    // Saved out of date order on purpose. "broken" has text that is not a date and "no date" has
    // no date key; both count as unreadable and keep the order they had between themselves.
    SearchHistory::save({
        {{"title", "old"}, {"date", dateText(1, 0)}},
        {{"title", "broken"}, {"date", "yesterday"}},
        {{"title", "same-a"}, {"date", dateText(5, 30)}},
        {{"title", "no date"}},
        {{"title", "same-b"}, {"date", dateText(5, 30)}},
        {{"title", "newest"}, {"date", dateText(9, 1)}},
    });
    const auto read = SearchHistory::read();
    ASSERT_TRUE(read);
    EXPECT_EQ(titles(*read),
              (std::vector<std::string>{"newest", "same-a", "same-b", "old", "broken", "no date"}));
}

TEST_F(SearchHistoryTest, AListHandedOverAndACopyComeOutInTheSameOrder) {
    // Shuffled so that putting the list in order where it is follows cycles of several entries.
    const struct {
        const char* name;
        std::vector<SearchHistoryEntry> entries;
        // The titles expected from both ways of calling. Where dates are equal, as for d1 and d2,
        // the one that came first in the input stays first.
        std::vector<std::string> newestFirst;
    } cases[] = {
        {"shuffled",
         {{{"title", "c"}, {"date", dateText(3, 0)}},
          {{"title", "none"}, {"date", "not a date"}},
          {{"title", "e"}, {"date", dateText(5, 0)}},
          {{"title", "a"}, {"date", dateText(1, 0)}},
          {{"title", "d1"}, {"date", dateText(4, 0)}},
          {{"title", "f"}, {"date", dateText(6, 0)}},
          {{"title", "d2"}, {"date", dateText(4, 0)}},
          {{"title", "b"}, {"date", dateText(2, 0)}}},
         {"f", "e", "d1", "d2", "c", "b", "a", "none"}},
        {"in order already",
         {{{"title", "b"}, {"date", dateText(2, 0)}},
          {{"title", "a1"}, {"date", dateText(1, 0)}},
          {{"title", "a2"}, {"date", dateText(1, 0)}},
          {{"title", "none"}}},
         {"b", "a1", "a2", "none"}},
        {"oldest first", // every entry changes place, in pairs
         {{{"title", "a"}, {"date", dateText(1, 0)}},
          {{"title", "b"}, {"date", dateText(2, 0)}},
          {{"title", "c"}, {"date", dateText(3, 0)}},
          {{"title", "d"}, {"date", dateText(4, 0)}}},
         {"d", "c", "b", "a"}},
        {"a key sorting before the date",
         {{{"title", "older"}, {"date", dateText(1, 0)}},
          {{"title", "newer"}, {"date", dateText(2, 0)}, {"at", "home"}}},
         {"newer", "older"}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        // The entries are const here, so this call has to work on a copy and leave them as they
        // were for the second call.
        EXPECT_EQ(titles(SearchHistory::newestFirst(c.entries)), c.newestFirst) << c.name << ", copied";
        // A moved-from list cannot be used again, and the table is const, so the call that takes
        // the list over gets its own copy.
        auto handedOver = c.entries;
        EXPECT_EQ(titles(SearchHistory::newestFirst(std::move(handedOver))), c.newestFirst)
            << c.name << ", handed over";
    }
}

TEST_F(SearchHistoryTest, DatesAreReadAgainInTheDevicesNewTimeZone) {
    // An entry's date text names a time in the device's zone, whichever zone it was made in.
    const std::vector<SearchHistoryEntry> stored = {
        {{"title", "london ten"}, {"date", "01-March-2026 10:00:00"}},
        {{"title", "half past ten"}, {"date", "01-March-2026 10:30:00"}},
        {{"title", "three"}, {"date", "01-March-2026 03:00:00"}},
    };
    // All three texts are now read as Jakarta time, which leaves their clock times to decide:
    // 10:30, then 10:00, then 03:00.
    platform::TimeZone::setCurrent(*platform::TimeZone::named("Asia/Jakarta"));
    EXPECT_EQ(titles(SearchHistory::newestFirst(stored)),
              (std::vector<std::string>{"half past ten", "london ten", "three"}));
    // The new entry is made while London is current. In early March 10:15 there is 17:15 in
    // Jakarta, so if the entry kept its moment rather than its text, "x" would come first in the
    // mixed list below instead of between 10:30 and 10:00.
    platform::TimeZone::setCurrent(*platform::TimeZone::named("Europe/London"));
    const auto entry = SearchHistory::entry(
        "x", *platform::DateFormatter(SearchHistory::kDatePattern).date("01-March-2026 10:15:00"));
    platform::TimeZone::setCurrent(*platform::TimeZone::named("Asia/Jakarta"));
    auto mixed = stored;
    mixed.push_back(entry);
    EXPECT_EQ(titles(SearchHistory::newestFirst(mixed)),
              (std::vector<std::string>{"half past ten", "x", "london ten", "three"}))
        << "the entry made in London reads as Jakarta time now";
    // The zone is set through a static call and not on an object of this test, so it has to be put
    // back explicitly.
    platform::TimeZone::resetCurrent();
}

TEST_F(SearchHistoryTest, NothingOrAnotherShapeStoredReadsAsNoHistoryAndAnEmptyListAsEmpty) {
    EXPECT_FALSE(SearchHistory::read());
    // Puts plain text under the key the history is kept in, so the value is there but is not a
    // list of entries.
    platform::UserDefaults::standard().setString("HistorySearchTalentNew2", "dance");
    EXPECT_FALSE(SearchHistory::read());
    // Saving an empty list is different from having nothing stored: read() then gives a list,
    // which is empty.
    SearchHistory::save({});
    ASSERT_TRUE(SearchHistory::read());
    EXPECT_TRUE(SearchHistory::read()->empty());
}

TEST_F(SearchHistoryTest, ANewEntryCarriesItsTextAsTypedAndADateThatReadsBack) {
    const auto now = platform::Date::now();
    const auto entry = SearchHistory::entry(" dance ", now);
    // The blanks around the word stay; an entry is not trimmed when it is made.
    EXPECT_EQ(entry.at("title"), " dance ");
    const auto back = platform::DateFormatter(SearchHistory::kDatePattern).date(entry.at("date"));
    ASSERT_TRUE(back);
    // The stored text stops at whole seconds, so a moment taken at 10:00:00.9 reads back as
    // 10:00:00. That is why up to one second of difference is allowed.
    EXPECT_LE(std::abs(back->timeIntervalSince(now)), 1.0);
}

TEST(SearchHistory, TitlesMatchIgnoringLetterCaseOnly) {
    // The middle entry has no title, so the lookup must pass over it, and an empty text must not
    // match it either. The last title checks that case is ignored beyond the ASCII letters.
    const std::vector<SearchHistoryEntry> stored = {
        {{"title", "dance"}}, {{"date", "x"}}, {{"title", "Śpiew"}}};
    const struct {
        const char* text;
        bool found;
    } cases[] = {{"Dance", true}, {"DANCE", true},  {"dance ", false}, {"danc", false},
                 {"śpiew", true}, {"dançe", false}, {"", false}};
    // Case is the one difference that is forgiven. A trailing blank, a part of a title and an
    // accented letter each make a different title: "dançe" does not find "dance".
    for (const auto& c : cases) {
        EXPECT_EQ(SearchHistory::containsTitle(stored, c.text), c.found) << c.text;
    }
}

} // namespace
} // namespace orvo
