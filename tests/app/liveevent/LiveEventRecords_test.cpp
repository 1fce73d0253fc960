/*
 * Feeds short JSON texts to the decoder for the live event records and pins which answers are
 * accepted, which are refused, and what the fields hold afterwards. Most tests are tables: each
 * row pairs a text with the expected outcome of ok(), and one loop decodes them all. Rows that
 * should fail differ from an acceptable answer in a missing key or a value of the wrong type, so
 * together they mark the line between optional and required keys.
 */
#include "Classes/UI/LiveEvent/Model/ItemLiveEventModel.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventDetailsEntity.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventHomeEntity.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventTabEntityV3.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// A bare member without enclosing braces, to be spliced into a larger object; the caller supplies
// the commas. message_client must stay even though it is empty, since a status without it fails
// the decode.
const std::string kStatus = R"("status":{"code":0,"message_client":"","message_server":""})";
const std::string kMeta =
    R"("meta":{"pagination":{"current_page":1,"per_page":20,"total":1,"total_page":1},"image_path":"https://img/","video_path":"v"})";

// A missing key and an explicit null both end as the default: empty text or 0. The unknown key
// content_title is ignored, so contentTitle stays empty.
TEST(LiveEventRecordsTest, EventItemTakesDefaultsForMissingKeys) {
    auto item = kits::json::decode<DataEventHome>(R"({"id":7,"content_title":"Wrong key","url":null})");
    ASSERT_TRUE(item.ok());
    EXPECT_EQ(item.value().contentID, 7);
    EXPECT_EQ(item.value().contentTitle, "");
    EXPECT_EQ(item.value().url, "");
    EXPECT_EQ(item.value().liveAt, 0);

    // Encoding writes every key, "url" included.
    const auto encoded = kits::json::encode(kits::json::decode<DataEventHome>(R"({"id":7})").value());
    // Each fragment is searched for separately, so the order of keys is left open, but a space
    // after a colon would fail the test.
    for (const char* key : {"\"id\":7", "\"url\":\"\"", "\"content_name\":\"\"", "\"live_label\":\"\"",
                            "\"sorting_missed_event\":0", "\"duration\":0"}) {
        EXPECT_NE(encoded.find(key), std::string::npos) << key;
    }
}

// The status may be absent and data may be null, but what is present must be well formed: one item
// with a text id fails the whole answer, not just that item.
TEST(LiveEventRecordsTest, HomeListAnswers) {
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"full", "{\"data\":[{\"id\":1,\"content_name\":\"Final\"}]," + kMeta + "," + kStatus + "}", true},
        {"no status", R"({"data":[]})", true},
        {"data null", "{\"data\":null," + kStatus + "}", true},
        {"id as text fails the list", "{\"data\":[{\"id\":\"1\"}]," + kStatus + "}", false},
        {"status without message_client", R"({"data":[],"status":{"code":0,"message_server":""}})", false},
        {"pagination without total_page",
         R"({"meta":{"pagination":{"current_page":1,"per_page":20,"total":1},"image_path":"","video_path":""}})",
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<LiveEventHomeEntity>(c.json).ok(), c.decodes) << c.name;
    }
    // A null list leaves data unset, while [] sets it to an empty list, so a caller must test data
    // before reading it.
    EXPECT_FALSE(kits::json::decode<LiveEventHomeEntity>(R"({"data":null})").value().data);
    EXPECT_TRUE(kits::json::decode<LiveEventHomeEntity>(R"({"data":[]})").value().data->empty());
}

// Here data may be absent as a whole, but once present it needs its upcoming tab, and a tab's own
// list may be neither missing nor null, unlike the home list.
TEST(LiveEventRecordsTest, TabListAnswers) {
    const std::string tab = R"({"data":[]})";
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"three tabs",
         "{\"data\":{\"past_event\":" + tab + ",\"upcoming_event\":" + tab +
             ",\"now_playing_event\":{\"data\":[{\"id\":3}]}}," + kStatus + "}",
         true},
        {"no data", "{" + kStatus + "}", true},
        {"missing upcoming tab", "{\"data\":{\"past_event\":" + tab + ",\"now_playing_event\":" + tab + "}}",
         false},
        {"tab without data",
         "{\"data\":{\"past_event\":{},\"upcoming_event\":" + tab + ",\"now_playing_event\":" + tab + "}}",
         false},
        {"tab with null data",
         "{\"data\":{\"past_event\":{\"data\":null},\"upcoming_event\":" + tab +
             ",\"now_playing_event\":" + tab + "}}",
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<LiveEventTabEntityV3>(c.json).ok(), c.decodes) << c.name;
    }
}

TEST(LiveEventRecordsTest, DetailsAnswers) {
    // Also bare members, placed last in each object. The times 100 and 40 give the difference
    // checked at the end.
    const std::string required = R"("chat":"1","live_at":100,"current_date":40)";
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"complete",
         "{\"data\":{\"id\":5,\"url\":\"https://s/live.m3u8\",\"vmap_ima\":\"https://ads\"," + required +
             "}," + kStatus + "}",
         true},
        {"url null", "{\"data\":{\"url\":null," + required + "}}", true},
        {"no data", "{" + kStatus + "}", true},
        {"no current_date", R"({"data":{"chat":"1","live_at":100}})", false},
        {"status without message_client", R"({"status":{"code":0,"message_server":""}})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<LiveEventDetailsEntity>(c.json).ok(), c.decodes) << c.name;
    }
    // The vmap field is filled from the key vmap_ima; a key spelled vmap is skipped without an
    // error and leaves the field unset.
    auto vmapKey = kits::json::decode<LiveEventDetailsData>("{\"vmap\":\"https://ads\"," + required + "}");
    ASSERT_TRUE(vmapKey.ok());
    EXPECT_FALSE(vmapKey.value().vmap);
    auto full = kits::json::decode<LiveEventDetailsData>("{\"vmap_ima\":\"https://ads\"," + required + "}");
    EXPECT_EQ(full.value().vmap, std::optional<std::string>("https://ads"));
    // 100 - 40 = 60; swapped fields would give -60.
    EXPECT_EQ(full.value().liveAt - full.value().currentDate, 60);
}

// A numeric start_date is refused rather than turned into text.
TEST(LiveEventRecordsTest, CompactItemNeedsNameAndChat) {
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        {R"({"id":1,"name":"Final","chat":"1","start_date":"2026-12-17"})", true},
        {R"({"id":1,"chat":"1"})", false},
        {R"({"id":1,"name":"Final"})", false},
        {R"({"id":1,"name":"Final","chat":"1","start_date":1765900000})", false},
    };
    for (const auto& c : cases) {
        // These rows have no name, so the JSON itself labels a failure.
        EXPECT_EQ(kits::json::decode<ItemLiveEventModel>(c.json).ok(), c.decodes) << c.json;
    }
}

} // namespace
} // namespace orvo
