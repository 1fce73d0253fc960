/*
 * Pins down which JSON bodies the episode, clip and extras detail records and the player detail
 * list will decode. Bodies are assembled from the string fragments below by body(), then run
 * through the decoder; the outcome is compared with a table or with hand-built values. The detail
 * records are strict about missing and mistyped fields, while the list entity accepts even an
 * empty object. Encoding is checked by decoding the text again or by comparing it exactly.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ClipDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/EpisodeDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ExtrasDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/PlayerDetailEntity.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

const std::string kStatus = R"("status":{"code":0,"message_client":"","message_server":""})";
const std::string kEpisode =
    R"("id":4,"program_id":7,"title":"T","portrait_image":"p","landscape_image":"l",)"
    R"("summary":"S","season":1,"episode":2,"is_download":0,"share_link":"u")";
const std::string kItem = R"("id":4,"program_id":7,"title":"T","summary":"S","share_link":"u")";

// `data` goes inside the braces of the data object, so it is passed without its own. `meta` must
// bring its trailing comma; passing "" then removes the member and still leaves valid JSON.
std::string body(const std::string& data, const std::string& meta = R"("meta":{},)") {
    return R"({"data":{)" + data + "}," + meta + kStatus + "}";
}

TEST(ContentDetailRecordsTest, DetailsNeedEveryFieldButTheGenre) {
    const struct {
        const char* name;
        std::string json;
        bool episode, item;
    } cases[] = {
        {"complete", body(kEpisode), true, true},
        {"genre null", body(kEpisode + R"(,"genre":null)"), true, true},
        {"genre as text", body(kEpisode + R"(,"genre":"Drama")"), true, true},
        {"the five item fields only", body(kItem), false, true},
        {"program id as text", body(R"("id":4,"program_id":"7","title":"T","summary":"S","share_link":"u")"),
         false, false},
        {"no meta", body(kEpisode, ""), false, false},
        {"meta null", body(kEpisode, R"("meta":null,)"), false, false},
        {"an error status",
         R"({"data":{)" + kEpisode +
             R"(},"meta":{},"status":{"code":4,"message_client":"x","message_server":""}})",
         true, true},
    };
    // The error status row expects success for all three records: a status code of 4 is data to
    // the decoder, and judging it is left to the caller.
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<EpisodeDetailModel>(c.json).ok(), c.episode) << c.name;
        EXPECT_EQ(kits::json::decode<ClipDetailModel>(c.json).ok(), c.item) << c.name;
        EXPECT_EQ(kits::json::decode<ExtrasDetailModel>(c.json).ok(), c.item) << c.name;
    }
    // The episode body holds more fields than a clip does. The extra ones are ignored and the five
    // shared ones fill the record.
    const auto clip = kits::json::decode<ClipDetailModel>(body(kEpisode)).value();
    EXPECT_EQ(clip.data, (DataClipDetail{4, 7, "T", "S", "u"}));
    EXPECT_EQ(kits::json::decode<ClipDetailModel>(kits::json::encode(clip)).value(), clip);
}

TEST(ContentDetailRecordsTest, PlayerDetailListIsOptionalThroughout) {
    const auto empty = kits::json::decode<PlayerDetailEntity>("{}");
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.value().status);
    EXPECT_EQ(kits::json::decode<PlayerDetailEntity>(R"({"data":[]})").value().data->size(), 0u);
    // One mistyped element fails the whole list; it is not skipped.
    EXPECT_FALSE(kits::json::decode<PlayerDetailEntity>(R"({"data":[{"program_id":"5"}]})").ok());
    const auto item =
        kits::json::decode<PlayerDetailEntityModel>(R"({"release_date":20240101,"duration":3600})");
    EXPECT_EQ(item.value().releaseDate, 20240101);
    PlayerDetailEntityModel titled;
    titled.title = "Only";
    // Unset optionals are left out of the text, not written as null, so one set field gives one
    // member.
    EXPECT_EQ(kits::json::encode(titled), R"({"title":"Only"})");
}

} // namespace
} // namespace orvo
