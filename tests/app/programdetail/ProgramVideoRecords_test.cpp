/*
 * Checks how the list answers for episodes, clips and extras decode from JSON and are written
 * back. The same text goes through all three models, so a difference in the result comes from the
 * fields each model reads. Two helpers build the answer around a piece of "data" and reduce a
 * decode to success or failure. After that come the values of a full item and the text that
 * encoding gives.
 */
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// This and `kMeta` are members without the outer braces, to be joined with commas into a larger
// object.
constexpr const char* kVideoStatus = R"("status":{"code":0,"message_client":"","message_server":""})";
constexpr const char* kMeta = R"("meta":{"image_path":"https://img.example/"})";

// A list answer with the given "data" text (nothing: no "data" key).
std::string listBody(const std::string& data) {
    // For "[]" the result is {"data":[],"meta":{...},"status":{...}}. The comma after the data is
    // valid because meta always follows.
    std::string body = "{";
    if (!data.empty()) {
        body += R"("data":)" + data + ",";
    }
    return body + kMeta + "," + kVideoStatus + "}";
}

template <class Model> bool decodes(const std::string& json) {
    return kits::json::decode<Model>(json).ok();
}

TEST(ProgramVideoRecordsTest, ListAnswersNeedMetaAndStatusAndFailWhole) {
    // The three flags say which models accept the text. A season given as text fails only for
    // episodes, because clips and extras do not read that key. A bad title in the second item
    // fails all three, so one wrong item loses the whole list. A whole number written 4.0 passes
    // as an id, while 4.5 does not.
    const struct {
        const char* name;
        std::string json;
        bool episode, clip, extras;
    } cases[] = {
        {"an empty list", listBody("[]"), true, true, true},
        {"no data key", listBody(""), true, true, true},
        {"data null", listBody("null"), true, true, true},
        {"an item with only an id", listBody(R"([{"id":4}])"), true, true, true},
        {"an id of 4.0", listBody(R"([{"id":4.0}])"), true, true, true},
        {"an id of 4.5", listBody(R"([{"id":4.5}])"), false, false, false},
        {"a season as text", listBody(R"([{"season":"2"}])"), false, true, true},
        {"a duration as text", listBody(R"([{"duration":"120"}])"), true, false, true},
        {"a type id as text", listBody(R"([{"type_id":"2"}])"), true, true, false},
        {"a title as a number, in the second item", listBody(R"([{"id":1},{"title":3}])"), false, false,
         false},
        {"no meta", std::string(R"({"data":[],)") + kVideoStatus + "}", false, false, false},
        {"no status", std::string(R"({"data":[],)") + kMeta + "}", false, false, false},
        {"a status without its client message",
         std::string(R"({"data":[],)") + kMeta + R"(,"status":{"code":0,"message_server":""}})", false, false,
         false},
        {"meta of the wrong kind", std::string(R"({"meta":[],)") + kVideoStatus + "}", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodes<EpisodeModel>(c.json), c.episode);
        EXPECT_EQ(decodes<ClipModel>(c.json), c.clip);
        EXPECT_EQ(decodes<ExtrasModel>(c.json), c.extras);
    }
}

TEST(ProgramVideoRecordsTest, EachKindKeepsItsOwnTwoFields) {
    // One item carries the special fields of every kind and an unknown key. Episodes keep season 2
    // and episode 3, clips the release date and duration, extras the type id 4 and "Teaser". Keys
    // a model does not know are skipped without an error.
    const std::string item =
        R"([{"id":9,"program_id":7,"program_title":"Show","title":"T","portrait_image":"p.jpg",)"
        R"("landscape_image":"l.jpg","summary":"S","season":2,"episode":3,"release_date":1767225600,)"
        R"("duration":120,"type_id":4,"type_name":"Teaser","link_video":"https://v/9.m3u8",)"
        R"("share_link":"https://w/9","unknown":[1]}])";
    const auto episodes = kits::json::decode<EpisodeModel>(listBody(item));
    const auto clips = kits::json::decode<ClipModel>(listBody(item));
    const auto extras = kits::json::decode<ExtrasModel>(listBody(item));
    // Must stop the test on failure, since the lines below take the value and its first item.
    ASSERT_TRUE(episodes.ok() && clips.ok() && extras.ok());

    const DataEpisode& episode = episodes.value().data->front();
    EXPECT_EQ(episode, (DataEpisode{9, 7, "T", "p.jpg", "l.jpg", "S", "Show", 2, 3, "https://v/9.m3u8",
                                    "https://w/9"}));
    const DataClip& clip = clips.value().data->front();
    EXPECT_EQ(clip, (DataClip{9, 7, "T", "p.jpg", "l.jpg", "S", "Show", 1767225600, 120, "https://v/9.m3u8",
                              "https://w/9"}));
    const DataExtras& extra = extras.value().data->front();
    EXPECT_EQ(extra, (DataExtras{9, 7, "T", "p.jpg", "l.jpg", "S", "Show", 4, "Teaser", "https://v/9.m3u8",
                                 "https://w/9"}));
    EXPECT_EQ(extras.value().meta.imagePath, "https://img.example/");
}

TEST(ProgramVideoRecordsTest, RecordsWriteBackOnlyWhatIsPresent) {
    DataClip clip;
    clip.id = 3;
    clip.title = "Only these";
    // Unset optional fields are left out of the text altogether, not written as null.
    EXPECT_EQ(kits::json::encode(clip), R"({"id":3,"title":"Only these"})");
    DataExtras extra;
    extra.typeName = "Teaser";
    EXPECT_EQ(kits::json::encode(extra), R"({"type_name":"Teaser"})");

    // A list answer always writes meta and status, and data only when present; it reads back equal.
    ExtrasModel empty;
    EXPECT_EQ(kits::json::encode(empty),
              R"({"meta":{},"status":{"code":0,"message_client":"","message_server":""}})");
    ClipModel full;
    full.data = std::vector<DataClip>{clip};
    full.meta.imagePath = "https://img.example/";
    // A refusal code does not make decoding fail. The answer comes back with code 5 and its data
    // intact, and judging the code is left to the caller.
    full.status = StatusModel{5, "No", "server"};
    EXPECT_EQ(kits::json::decode<ClipModel>(kits::json::encode(full)).value(), full);
}

} // namespace
} // namespace orvo
