/*
 * Runs the same JSON bodies through five answer records and compares which of them accept each
 * one. The table keeps the differences between the records visible side by side: a body that one
 * record rejects may be fine for another that ignores or types the same block differently. The
 * second test then looks at decoded values, at the difference between absent and empty fields, and
 * at whether encoding and decoding again gives an equal record.
 */
#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailModel.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

const std::string kAnswerStatus = R"("status":{"code":0,"message_client":"","message_server":""})";

// Adds the comma between the blocks and the status only when there are blocks, so with("") gives
// an object holding the status alone. `blocks` therefore has no trailing comma of its own.
std::string with(const std::string& blocks) {
    return "{" + blocks + (blocks.empty() ? "" : ",") + kAnswerStatus + "}";
}

// Which bodies each answer of the page decodes: the records' own strictness, block by block.
TEST(PlayerDetailAnswerRecordsTest, EachAnswerDecodesByItsOwnRules) {
    struct Case {
        const char* name;
        std::string json;
        bool programme, related, rate, check, myList;
    };
    // Reading across a row shows how the records differ. With an empty meta object the programme,
    // related and my-list records fail, though all five take a null meta, so a block may be null
    // yet must be complete once present. The check record accepts {"id":12} as data because none
    // of its own fields is mistyped there, but it refuses an array. The rating record is the
    // reverse: it takes the arrays in this table and refuses the objects.
    const Case cases[] = {
        {"the status block alone", with(""), true, true, true, true, true},
        {"no status", R"({"data":null})", false, false, false, false, false},
        {"meta null", with(R"("meta":null)"), true, true, true, true, true},
        {"meta empty", with(R"("meta":{})"), false, false, true, true, false},
        {"a programme with only its id", with(R"("data":{"id":12})"), true, false, false, true, false},
        {"a programme without id", with(R"("data":{"title":"T"})"), false, false, false, true, false},
        {"an age rating without name", with(R"("data":{"id":1,"age_restriction":[{"id":1,"code":"R"}]})"),
         false, false, false, true, false},
        {"release date as text", with(R"("data":{"id":1,"release_date":"2020"})"), false, false, false, true,
         false},
        {"one related programme", with(R"("data":[{"id":3,"portrait_image":"p.jpg","created_at":120.5}])"),
         false, true, true, false, false},
        {"a related id as text", with(R"("data":[{"id":"3"}])"), false, false, true, false, false},
        {"a rating", with(R"("data":[{"content_id":4,"content_type":"episode","status":"LIKE"}])"), false,
         false, true, false, false},
        {"the check entry", with(R"("data":{"program_id":1,"content_id":4,"last_duration":"120"})"), false,
         false, false, true, false},
        {"a check duration as a number", with(R"("data":{"last_duration":120})"), false, false, false, false,
         false},
        {"a rating status block without its messages", R"({"status":{"code":0}})", false, false, false, false,
         false},
    };
    // All five decoders see the same text, so a change to one record's strictness shows up in its
    // own column. SCOPED_TRACE adds the row's name to a failure, which the expectations below
    // don't carry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kits::json::decode<ProgramDetailModel>(c.json).ok(), c.programme);
        EXPECT_EQ(kits::json::decode<RecommendationModel>(c.json).ok(), c.related);
        EXPECT_EQ(kits::json::decode<RateModel>(c.json).ok(), c.rate);
        EXPECT_EQ(kits::json::decode<CheckMyListModel>(c.json).ok(), c.check);
        EXPECT_EQ(kits::json::decode<MyListModel>(c.json).ok(), c.myList);
    }
}

TEST(PlayerDetailAnswerRecordsTest, ProgrammeFieldsAndRoundTrips) {
    const std::string body =
        with(R"("data":{"id":12,"title":"Big Show","category":"movie","show_altura_disclaimer":false,)"
             R"("portrait_image":"p.jpg","genre":[],"starring":[{"id":5}],"program_type_id":7},)"
             R"("meta":{"image_path":"https://img/"})");
    const auto decoded = kits::json::decode<ProgramDetailModel>(body);
    ASSERT_TRUE(decoded.ok());
    // Decoding can succeed with no data at all, as the table's status-only row shows, so this
    // dereference relies on the body above having a data object.
    const auto& programme = *decoded.value().data;
    EXPECT_EQ(programme.category, "movie");
    EXPECT_EQ(programme.showAlturaDisclaimer, false);
    // The member's spelling differs from the JSON key, which is portrait_image; renaming either
    // one alone must keep this mapping.
    EXPECT_EQ(programme.potraitImage, "p.jpg");
    // An empty array and a missing key stay distinct: genre holds a list of size 0, while summary,
    // absent from the body, holds nothing.
    EXPECT_EQ(programme.genre->size(), 0u);
    // The nested record is lenient too: {"id":5} gives a starring entry whose name is unset.
    EXPECT_FALSE(programme.starring->front().name);
    EXPECT_FALSE(programme.summary);
    EXPECT_EQ(kits::json::decode<ProgramDetailModel>(kits::json::encode(decoded.value())).value(),
              decoded.value());

    const auto related = kits::json::decode<RecommendationModel>(
        with(R"("data":[{"id":3,"created_at":120.5}],)"
             R"("meta":{"pagination":{"per_page":1,"current_page":1,"total":1,"total_page":1},)"
             R"("image_path":"i/","video_path":"v/"})"));
    ASSERT_TRUE(related.ok());
    // created_at is a fractional number here, so the exact comparison also shows that .5 is kept.
    // It is exactly representable in binary, so no tolerance is needed.
    EXPECT_EQ(related.value().data->front().createdAt, 120.5);
    EXPECT_EQ(kits::json::decode<RecommendationModel>(kits::json::encode(related.value())).value(),
              related.value());

    DataRate rating;
    rating.status = "LIKE";
    // Encoding skips the rating's unset id and type, leaving a body with the status alone.
    EXPECT_EQ(kits::json::encode(rating), R"({"status":"LIKE"})");
}

} // namespace
} // namespace orvo
