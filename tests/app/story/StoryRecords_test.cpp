/*
 * Pins down how the story records are read from JSON, written back and copied. One group of tests
 * covers the viewer's records, from IGStories down to snaps and users; the other covers
 * AllStoryModel, the answer behind the line-up strip. The tests need no app or service: they
 * decode literal texts, some put together by the helpers at the top, and look at the result or at
 * the refusal. Between them they separate what must be present, what may be missing, and what
 * exists in memory alone.
 */
#include "Classes/UI/Story/Model/IGStories.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "kits/json/Json.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// Mixes the two key styles in use, mime_type and last_updated beside swipeType and backgroundType.
// The failing cases below also cut their wrong enum texts into this one.
const char* const kSnapJson = R"({"id":"11","mime_type":"image","last_updated":"9H","url":"https://x/a.jpg",
    "channel":"1","swipeType":"news_tags","swipeValue":"5","backgroundType":"fit screen"})";

std::string storiesJson(const std::string& story) {
    return R"({"count":1,"stories":[)" + story + "]}";
}

// lastUpdated is a whole member with its trailing comma, such as "last_updated":0, and an empty
// string leaves the key out. The user is pasted in as raw JSON, so a case can pass null or an
// object of the wrong shape.
std::string
storyJson(const std::string& lastUpdated,
          const std::string& user = R"({"id":"101","name":["","Snap"],"picture":"https://x/100p.jpg"})") {
    return std::string(R"({"snaps_count":1,"snaps":[)") + kSnapJson + R"(],"id":"101",)" + lastUpdated +
           R"("user":)" + user + "}";
}

// The comparison is case-sensitive, and a text outside the two known ones gives unknown and not an
// error, the empty text included.
TEST(StoryRecords, SnapMediaKindMatchesExactTexts) {
    const struct {
        const char* mime;
        MimeType kind;
    } cases[] = {{"image", MimeType::image},   {"video", MimeType::video},     {"Image", MimeType::unknown},
                 {"VIDEO", MimeType::unknown}, {"unknown", MimeType::unknown}, {"", MimeType::unknown}};
    for (const auto& c : cases) {
        IGSnap snap;
        snap.mimeType = c.mime;
        EXPECT_EQ(snap.mediaKind(), c.kind) << c.mime;
    }
}

TEST(StoryRecords, SnapDecodesBothKeySpellingsAndLeavesMissingOptionalsAbsent) {
    const auto snap = kits::json::decode<IGSnap>(kSnapJson);
    ASSERT_TRUE(snap) << snap.error().describe();
    EXPECT_EQ(snap->swipeType, SwipeType::NEWS_TAG);
    EXPECT_EQ(snap->swipeValue, "5");
    EXPECT_EQ(snap->backgroundType, BackgroundType::FIT_SCREEN);
    // Keys missing from the text stay absent and do not become empty strings, unlike the same
    // fields of a newly built snap.
    EXPECT_FALSE(snap->colorCode);
    EXPECT_FALSE(snap->title);
    EXPECT_FALSE(snap->catchupDate);
    EXPECT_FALSE(snap->permalink);
}

// A new snap holds empty strings in colorCode, title and permalink, so these keys are written,
// while catchupDate holds no value and its key is left out. Reading the text back keeps that
// difference: the title returns as an empty string, the date as absent.
TEST(StoryRecords, NewSnapEncodesEmptyOptionalsButNoCatchupDate) {
    const auto json = boost::json::parse(kits::json::encode(IGSnap{})).as_object();
    EXPECT_EQ(json.at("colorCode"), "");
    EXPECT_EQ(json.at("title"), "");
    EXPECT_EQ(json.at("permalink"), "");
    EXPECT_FALSE(json.contains("catchup_date"));
    EXPECT_EQ(json.at("swipeType"), "default");
    EXPECT_EQ(json.at("backgroundType"), "center crop");
    const auto back = kits::json::decode<IGSnap>(kits::json::encode(IGSnap{}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, std::string());
    EXPECT_FALSE(back->catchupDate);
}

TEST(StoryRecords, DecodeFailsOnWrongEnumTextsAndMissingOrMistypedKeys) {
    // Proves the base text decodes, so each refusal below comes from its one change. It also
    // supplies the offsets for replace(): the strings being changed are built from the same
    // arguments, so the positions match. The lengths 9 and 10 are those of "news_tags" and "fit
    // screen".
    const std::string good = storiesJson(storyJson(R"("last_updated":0,)"));
    ASSERT_TRUE(kits::json::decode<IGStories>(good));
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"singular news tag",
         storiesJson(storyJson(R"("last_updated":0,)")).replace(good.find("news_tags"), 9, "news_tag")},
        {"underscore background",
         storiesJson(storyJson(R"("last_updated":0,)")).replace(good.find("fit screen"), 10, "fit_screen")},
        {"story without last_updated", storiesJson(storyJson(""))},
        {"last_updated as text", storiesJson(storyJson(R"("last_updated":"0",)"))},
        {"null user", storiesJson(storyJson(R"("last_updated":0,)", "null"))},
        {"user name as text",
         storiesJson(storyJson(R"("last_updated":0,)", R"({"id":"1","name":"A","picture":""})"))},
        {"null stories", R"({"count":0,"stories":null})"},
        {"null story", R"({"count":1,"stories":[null]})"},
    };
    // One bad member deep inside a snap or user refuses the whole IGStories; no partly filled
    // record comes back.
    for (const auto& c : cases) {
        EXPECT_FALSE(kits::json::decode<IGStories>(c.text)) << c.name << ": " << c.text;
    }
}

// The count is not checked against the list: 4 is kept beside an empty list. Code that indexes
// stories has to go by the size of the list.
TEST(StoryRecords, DecodedCountIsTakenAsWritten) {
    const auto stories = kits::json::decode<IGStories>(R"({"count":4,"stories":[]})");
    ASSERT_TRUE(stories);
    EXPECT_EQ(stories->count, 4);
    EXPECT_TRUE(stories->stories.empty());
}

TEST(StoryRecords, DeepCopyMakesNewObjectsAndResetsPlaybackState) {
    IGStories source;
    auto story = std::make_shared<IGStory>();
    auto snap = std::make_shared<IGSnap>();
    snap->title = "first";
    snap->catchupDate.reset();
    story->snaps.push_back(snap);
    story->snapsCount = 1;
    // A new user already holds one empty name, so these two calls give "", "A", "B". The copy must
    // have exactly these three, without a second empty name in front.
    story->user->name.push_back("A");
    story->user->name.push_back("B");
    story->lastPlayedSnapIndex = 3;
    story->isCompletelyVisible = true;
    story->isCancelledAbruptly = true;
    source.stories.push_back(story);
    source.count = 1;

    const auto copy = source.deepCopy();
    ASSERT_TRUE(copy) << copy.error().describe();
    const auto& copied = (*copy)->stories.at(0);
    // Compares the pointers, not the contents: story, snap and user must each be a separate
    // object.
    EXPECT_NE(copied, story);
    EXPECT_NE(copied->snaps.at(0), snap);
    EXPECT_NE(copied->user, story->user);
    EXPECT_EQ(copied->lastPlayedSnapIndex, 0);
    EXPECT_FALSE(copied->isCompletelyVisible);
    EXPECT_FALSE(copied->isCancelledAbruptly);
    EXPECT_EQ(copied->user->name, (std::vector<std::string>{"", "A", "B"}));
    EXPECT_FALSE(copied->snaps.at(0)->catchupDate);

    // A change to the copy must not reach the source, and the playback state reset in the copy
    // must still stand in the source.
    copied->snaps.at(0)->title = "changed";
    EXPECT_EQ(snap->title, "first");
    EXPECT_EQ(story->lastPlayedSnapIndex, 3);
    EXPECT_TRUE(story->isCompletelyVisible);

    const auto empty = IGStories{}.deepCopy();
    ASSERT_TRUE(empty);
    EXPECT_EQ((*empty)->count, 0);
    EXPECT_TRUE((*empty)->stories.empty());
}

// Code may rely on both defaults: a new story has a user object to write into, and a new user's
// name list has a first element.
TEST(StoryRecords, NewUserHasOneEmptyName) {
    EXPECT_EQ(IGUser{}.name, std::vector<std::string>{""});
    EXPECT_NE(IGStory{}.user, nullptr);
}

TEST(StoryListRecords, LineUpAnswerDecodesAndNeverWritesTheOpenedFlag) {
    const auto answer = kits::json::decode<AllStoryModel>(R"({"status":{"code":0,"message_client":"",
        "message_server":""},"meta":{"pagination":{"current_page":1,"per_page":5,"total":1,"total_page":1},
        "image_path":"https://img/","video_path":"https://vid/"},"data":[{"program_id":7,"program_title":"P",
        "story":[{"id":1,"release_date":1700000000,"swipe_type":"LIVE_TV"},{"id":2,"swipe_type":"news_tags"}]},
        {"program_id":8}]})");
    ASSERT_TRUE(answer) << answer.error().describe();
    const auto& groups = *answer->data;
    EXPECT_FALSE(groups[1].story);
    EXPECT_FALSE(groups[1].isOpened);
    // Here an unknown swipe text such as "LIVE_TV" falls back to DEFAULT, whereas in an IGSnap a
    // wrong text makes the decode fail.
    EXPECT_EQ((*groups[0].story)[0].swipeTypeValue(), SwipeType::DEFAULT);
    EXPECT_EQ((*groups[0].story)[1].swipeTypeValue(), SwipeType::NEWS_TAG);
    EXPECT_EQ(answer->meta->imagePath, "https://img/");

    // The flag is set on a copy and then looked for in the written text under both likely
    // spellings. It is state of the running app and must not turn up in the JSON.
    auto opened = *answer;
    (*opened.data)[0].isOpened = true;
    EXPECT_EQ(kits::json::encode(opened).find("isOpened"), std::string::npos);
    EXPECT_EQ(kits::json::encode(opened).find("opened"), std::string::npos);
}

// Status is required in the answer and program_id in a group. Data and meta may be missing or
// null, but a value of the wrong type is refused even in an optional field such as release_date.
TEST(StoryListRecords, LineUpAnswerFailures) {
    const struct {
        const char* name;
        const char* text;
        bool ok;
    } cases[] = {
        {"status only", R"({"status":{"code":0,"message_client":"","message_server":""}})", true},
        {"no status", R"({"data":[]})", false},
        {"group without program_id",
         R"({"status":{"code":0,"message_client":"","message_server":""},"data":[{"program_title":"x"}]})",
         false},
        {"program_id as text",
         R"({"status":{"code":0,"message_client":"","message_server":""},"data":[{"program_id":"7"}]})",
         false},
        {"release_date as text",
         R"({"status":{"code":0,"message_client":"","message_server":""},"data":[{"program_id":7,
           "story":[{"id":1,"release_date":"today"}]}]})",
         false},
        {"null optionals",
         R"({"status":{"code":0,"message_client":"","message_server":""},"data":null,"meta":null})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<bool>(kits::json::decode<AllStoryModel>(c.text)), c.ok) << c.name;
    }
}

} // namespace
} // namespace orvo
