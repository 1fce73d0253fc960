/*
 * Pins down which JSON answers the bookmark records accept, and that a decoded record survives
 * storage. The first three tests run tables of bodies through decode and compare success or
 * failure, with a few checks on decoded values. The last one writes a decoded programme record to
 * Defaults and reads it back, looking closely at fields that were absent from the JSON.
 */
#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListByProgramModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Core/Network/Models/BookmarkAllModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "kits/json/Json.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/SharedInstances.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// A bare member without braces, to be spliced into each body; bodies that leave it out test a
// missing status.
const std::string kStatus = R"("status":{"code":0,"message_client":"","message_server":""})";

// Reports success alone; tests that care about the decoded values call decode themselves.
template <class Model> bool decodes(const std::string& json) {
    return kits::json::decode<Model>(json).ok();
}

TEST(BookmarkRecordsTest, MyListModelIsStrictAndReadsTitleAndImage) {
    // Holds the four item fields the strict cases play on; dropping total_content or renaming
    // title and image makes the whole answer fail.
    const std::string item = R"({"program_id":7,"title":"Harbour","image":"p.jpg","total_content":3})";
    const std::string pagination =
        R"("pagination":{"current_page":1,"per_page":10,"total":1,"total_page":1})";
    const struct {
        const char* name;
        std::string json;
        bool ok;
    } cases[] = {
        {"a whole answer", "{\"data\":[" + item + "],\"meta\":{" + pagination + "}," + kStatus + "}", true},
        {"data and meta missing", "{" + kStatus + "}", true},
        {"data and meta null", "{\"data\":null,\"meta\":null," + kStatus + "}", true},
        {"no status", "{\"data\":[]}", false},
        {"an item without total_content",
         "{\"data\":[" + item + R"(,{"program_id":8,"title":"b","image":"c"}],)" + kStatus + "}", false},
        {"program_title and portrait_image are not read",
         R"({"data":[{"program_id":8,"program_title":"b","portrait_image":"c","total_content":1}],)" +
             kStatus + "}",
         false},
        {"a pagination without per_page",
         R"({"meta":{"pagination":{"current_page":1,"total":1,"total_page":1}},)" + kStatus + "}", false},
        {"a meta without image_path", "{\"meta\":{" + pagination + "}," + kStatus + "}", true},
    };
    // One bad item is enough to reject an answer: in the total_content case the first item is
    // whole and the second spoils it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodes<MyListModel>(c.json), c.ok);
    }
    // The JSON keys differ from the member names: "title" lands in programTitle and "image" in
    // portraitImage.
    const auto model = kits::json::decode<MyListModel>("{\"data\":[" + item + "]," + kStatus + "}");
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(model.value().data->at(0).programTitle, "Harbour");
    EXPECT_EQ(model.value().data->at(0).portraitImage, "p.jpg");
}

// The two records mind last_duration in different places. The check needs text directly under data
// and accepts either form inside an episode; the programme list needs a number inside an episode
// and accepts either form directly under data.
TEST(BookmarkRecordsTest, LastDurationIsTextInTheCheckAndANumberInTheProgrammeList) {
    const struct {
        const char* name;
        std::string json;
        bool check, byProgram;
    } cases[] = {
        {"as text", R"({"data":{"last_duration":"12"},)" + kStatus + "}", true, true},
        {"as a number", R"({"data":{"last_duration":12},)" + kStatus + "}", false, true},
        {"in a programme's episode, as a number",
         R"({"data":{"episode":[{"id":1,"last_duration":12}]},)" + kStatus + "}", true, true},
        {"in a programme's episode, as text",
         R"({"data":{"episode":[{"id":1,"last_duration":"12"}]},)" + kStatus + "}", true, false},
        {"an empty data object", R"({"data":{},)" + kStatus + "}", true, true},
        {"a meta without pagination", R"({"meta":{"image_path":"x"},)" + kStatus + "}", true, true},
    };
    // Each body goes through both decoders, so 12 directly under data fails the check and passes
    // the programme list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodes<CheckMyListModel>(c.json), c.check);
        EXPECT_EQ(decodes<MyListByProgramModel>(c.json), c.byProgram);
    }
    const auto empty = kits::json::decode<MyListByProgramModel>(R"({"data":{},)" + kStatus + "}");
    ASSERT_TRUE(empty.ok());
    // An empty object must give a present record with default fields; an absent data would not
    // compare equal.
    EXPECT_EQ(empty.value().data, DataMyListByProgram{});
}

// History is required once data is there, even if it is an empty object, but an answer without
// data passes. Wrong types deep inside, such as a text id in a clip list or a numeric id in a
// rating, fail the whole decode.
TEST(BookmarkRecordsTest, BookmarkAllModelNeedsTheHistoryBlock) {
    const struct {
        const char* name;
        std::string json;
        bool ok;
    } cases[] = {
        {"bookmark without history", R"({"data":{"bookmark":{"episode":[1]}},)" + kStatus + "}", false},
        {"an empty history is enough", R"({"data":{"history":{}},)" + kStatus + "}", true},
        {"everything",
         R"({"data":{"bookmark":{"program":[1],"extra":[],"clip":[3],"episode":[4],"photo":[5]},)"
         R"("rate":{"program":[{"id":"1","status":"LIKE"}]},"history":{"episode":[{"id":4}]}},)"
         R"("meta":{"pagination":{"current_page":1,"total":2}},)" +
             kStatus + "}",
         true},
        {"no data", "{" + kStatus + "}", true},
        {"a rating value that is not text",
         R"({"data":{"rate":{"clip":[{"id":1}]},"history":{}},)" + kStatus + "}", false},
        {"a meta pagination without total", R"({"meta":{"pagination":{"current_page":1}},)" + kStatus + "}",
         false},
        {"an id that is text", R"({"data":{"bookmark":{"clip":["3"]},"history":{}},)" + kStatus + "}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodes<BookmarkAllModel>(c.json), c.ok);
    }
}

using BookmarkStorageTest = support::ScriptedAppFixture;

TEST_F(BookmarkStorageTest, AProgrammesBookmarksReadBackWithTheirAbsentFields) {
    // The body has an empty clip list and no extra list at all, so the round trip covers both
    // empty and absent.
    const auto decoded = kits::json::decode<MyListByProgramModel>(
        R"({"data":{"program_id":7,"episode":[{"id":2,"season":1}],"clip":[]},)" + kStatus + "}");
    ASSERT_TRUE(decoded.ok());
    Defaults::set(DefaultsKeys::myListByProgram, decoded.value());
    support::forgetStores();
    const auto stored = Defaults::get(DefaultsKeys::myListByProgram);
    ASSERT_TRUE(stored.has_value());
    // Compares the whole record, so a field lost or altered by storage shows up even if it is not
    // named below.
    EXPECT_EQ(*stored, decoded.value());
    EXPECT_FALSE(stored->data->extra.has_value());
    EXPECT_FALSE(stored->meta.has_value());
    // Absent fields must be left out of the encoded text; a null written under the key would still
    // contain the name and fail.
    EXPECT_EQ(kits::json::encode(*stored).find("program_title"), std::string::npos);
}

} // namespace
} // namespace orvo
