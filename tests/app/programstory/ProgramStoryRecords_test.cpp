/*
 * Checks which story answers the records accept, how absent fields differ from empty ones, and
 * what is written back. Most cases are table rows decoded through the JSON kit and compared with
 * the expected result.
 */
#include "Classes/UI/ProgramStory/Model/StoryModel.hpp"
#include "Classes/UI/ProgramStory/Model/StoryProgramModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

const std::string kStatus = R"("status":{"code":0,"message_client":"","message_server":""})";

TEST(ProgramStoryRecordsTest, StoryAnswers) {
    const std::string pagination =
        R"("pagination":{"current_page":1,"per_page":10,"total":2,"total_page":1})";
    // Status is the one part an answer must have; data and meta may be left out. A meta that is
    // present must be whole, and a number sent as text is refused, not converted.
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"status only", "{" + kStatus + "}", true},
        {"items and meta",
         "{\"data\":[{\"id\":1,\"program_id\":9,\"story_img\":\"a.jpg\"}],\"meta\":{" + pagination +
             ",\"image_path\":\"i/\",\"video_path\":\"v/\"}," + kStatus + "}",
         true},
        {"no status", R"({"data":[]})", false},
        {"meta without video_path", "{\"meta\":{" + pagination + ",\"image_path\":\"i/\"}," + kStatus + "}",
         false},
        {"program id as text", "{\"data\":[{\"id\":1,\"program_id\":\"9\"}]," + kStatus + "}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<StoryProgramModel>(c.json).ok(), c.decodes) << c.name;
    }
    auto statusOnly = kits::json::decode<StoryProgramModel>("{" + kStatus + "}").value();
    EXPECT_FALSE(statusOnly.data);
    EXPECT_FALSE(statusOnly.meta);
    // An empty list stays a present but empty value, unlike the missing key above, so callers have
    // to handle both.
    EXPECT_TRUE(kits::json::decode<StoryProgramModel>("{\"data\":[]," + kStatus + "}").value().data->empty());
}

TEST(ProgramStoryRecordsTest, VideoItemsAreThoseWithAVideoLink) {
    // What counts is whether the link is present, not what it says: null reads as absent, while an
    // empty string still makes the item a video.
    const struct {
        const char* json;
        bool isVideo;
    } cases[] = {
        {R"({"id":1,"program_id":2,"story_img":"a.jpg"})", false},
        {R"({"id":1,"program_id":2,"story_img":"a.jpg","link_video":null})", false},
        {R"({"id":1,"program_id":2,"link_video":""})", true},
        {R"({"id":1,"program_id":2,"link_video":"clip.mp4"})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<StoryProgramItemModel>(c.json).value().isVideo(), c.isVideo) << c.json;
    }
    // Fields without a value are left out of the text entirely and are not written as null.
    EXPECT_EQ(kits::json::encode(StoryProgramItemModel{.id = 3, .programId = 4}),
              R"({"id":3,"program_id":4})");
    EXPECT_FALSE(kits::json::decode<StoryModel>(R"({"data":[{"program_id":1}]})").ok());
}

} // namespace
} // namespace orvo
