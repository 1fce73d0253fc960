/*
 * Checks how the home view model turns story groups into the list that the story viewer shows.
 * Input comes either as a decoded REST answer in storiesModel, or as GraphQL groups in
 * storiesDataModel together with a separate meta block that carries the image path. Each test
 * fills these fields, calls buildStories() and follows the resulting groups, users and snaps,
 * including the fallback values used when a field is absent. The fixture fixes the main screen's
 * size because picture addresses contain its width.
 */
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"

#include "StoryFixtures.hpp"
#include "kits/json/Decode.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// The data text is spliced in as it stands, so it must be valid JSON by itself; "null" is allowed
// and gives an answer without groups. The image path "B/" reappears at the front of the expected
// picture addresses.
AllStoryModel lineUpAnswer(const std::string& data) {
    auto answer = kits::json::decode<AllStoryModel>(
        R"({"status":{"code":0,"message_client":"","message_server":""},"meta":{"pagination":{"current_page":1,
        "per_page":5,"total":1,"total_page":1},"image_path":"B/","video_path":"V/"},"data":)" +
        data + "}");
    EXPECT_TRUE(answer) << answer.error().describe();
    return answer.value();
}

class IGHomeViewModelTest : public ::testing::Test {
protected:
    // The width of 375 points goes into snap addresses unscaled: "B/" + "375" + "s1.jpg" gives
    // "B/375s1.jpg", whatever the scale of 3.
    void SetUp() override { platform::UIScreen::main().configure({375, 812}, 3, {}); }
    // The main screen is shared by the whole process, so its size must not leak into other tests.
    void TearDown() override { platform::UIScreen::main().reset(); }
};

TEST_F(IGHomeViewModelTest, LineUpAnswerMapsGroupsSnapsAndAddresses) {
    IGHomeViewModel model;
    // Of the four snaps, the last has neither video nor picture and is dropped, leaving three. The
    // second group has no story list at all but still counts as a group.
    model.storiesModel = lineUpAnswer(R"([{"program_id":7,"program_img":"p.jpg","story":[
        {"id":1,"title":"One","story_img":"s1.jpg","release_date":1700000000,"bg_type":"center crop",
         "swipe_type":"news_tags","swipe_value":"55","catchup_date":"2024-01-01"},
        {"id":2,"link_video":"https://v/2.m3u8","bg_type":"Center Crop","channel":"ch"},
        {"id":3,"link_video":"","story_img":"s3.jpg"},
        {"id":4,"title":"no picture"}]},{"program_id":8}])");
    const auto stories = model.buildStories();
    ASSERT_EQ(stories->count, 2);
    ASSERT_EQ(stories->stories.size(), 2u);
    const auto& story = *stories->stories[0];
    EXPECT_EQ(story.internalIdentifier, "7");
    EXPECT_EQ(story.user->picture, "B/100p.jpg");
    // An empty entry comes first, then one title per snap that was kept, with "-" for a missing
    // title. The dropped snap's "no picture" does not appear.
    EXPECT_EQ(story.user->name, (std::vector<std::string>{"", "One", "-", "-"}));
    ASSERT_EQ(story.snapsCount, 3) << "the image snap without a picture is left out";

    const auto& image = *story.snaps[0];
    EXPECT_EQ(image.mimeType, "image");
    EXPECT_EQ(image.url, "B/375s1.jpg");
    EXPECT_EQ(image.lastUpdated, "1700000000.0");
    EXPECT_EQ(image.swipeType, SwipeType::NEWS_TAG);
    EXPECT_EQ(image.swipeValue, "55");
    // Without a channel in the answer the snap gets "1".
    EXPECT_EQ(image.channel, "1");
    EXPECT_EQ(image.backgroundType, BackgroundType::CENTER_CROP);
    EXPECT_EQ(image.catchupDate, "2024-01-01");
    EXPECT_EQ(image.permalink, std::string()) << "line-up snaps keep the new snap's empty permalink";

    const auto& video = *story.snaps[1];
    EXPECT_EQ(video.mimeType, "video");
    EXPECT_EQ(video.url, "https://v/2.m3u8");
    // This snap has no release date, so the fixed text "9H" stands in for it.
    EXPECT_EQ(video.lastUpdated, "9H");
    EXPECT_EQ(video.channel, "ch");
    // The match is case-sensitive: "Center Crop" is not "center crop", so the snap falls back to
    // fitting the screen.
    EXPECT_EQ(video.backgroundType, BackgroundType::FIT_SCREEN);
    EXPECT_FALSE(video.title);

    EXPECT_EQ(story.snaps[2]->mimeType, "image") << "an empty video link makes an image snap";
    EXPECT_EQ(story.snaps[2]->url, "B/375s3.jpg");

    EXPECT_EQ(stories->stories[1]->snapsCount, 0);
    EXPECT_EQ(stories->stories[1]->user->name, std::vector<std::string>{""});
    // A group without a picture still gets an address, with "-" in place of the file name.
    EXPECT_EQ(stories->stories[1]->user->picture, "B/100-");
    // The built list is also kept on the model, not only returned.
    EXPECT_EQ(model.stories, stories);
}

TEST_F(IGHomeViewModelTest, GraphQLGroupsMapWithPermalinkChannelsAndNullElements) {
    IGHomeViewModel model;
    model.meta = storytest::storyMeta("I/");
    model.storiesDataModel = std::vector<graphql::StoryData>{
        storytest::storyGroup(R"({"__typename":"StoryData","title":"G","program_id":101,"program_img":"g.jpg",
            "story":[{"__typename":"StoryDetail","id":11,"title":"A","story_img":"a.jpg","type":"program",
            "bg_type":"fit screen","color_code":"#112233","release_date":"2024-03-14",
            "permalink":"https://www.orvo.example/program/101"},
            null,
            {"__typename":"StoryDetail","id":12,"link_video":"","story_img":"b.jpg","type":"Program"},
            {"__typename":"StoryDetail","id":13,"link_video":"https://v/13.m3u8"}]})"),
        storytest::storyGroup(R"({"__typename":"StoryData","title":"No id"})")};
    const auto stories = model.buildStories();
    ASSERT_EQ(stories->count, 2);
    const auto& story = *stories->stories[0];
    EXPECT_EQ(story.internalIdentifier, "101");
    EXPECT_EQ(story.user->picture, "I/100g.jpg");
    // Four elements came in and the null one is skipped, so the snap at index 1 is the one with id
    // 12.
    ASSERT_EQ(story.snapsCount, 3);
    // The first entry is empty although the group has the title "G", so it is not taken from
    // there.
    EXPECT_EQ(story.user->name, (std::vector<std::string>{"", "A", "-", "-"}));

    const auto& first = *story.snaps[0];
    EXPECT_EQ(first.url, "I/375a.jpg");
    EXPECT_EQ(first.swipeType, SwipeType::PROGRAM);
    EXPECT_EQ(first.backgroundType, BackgroundType::FIT_SCREEN);
    EXPECT_EQ(first.colorCode, "#112233");
    // GraphQL sends the date as text, and it passes through unchanged, unlike the REST number that
    // gains a fraction.
    EXPECT_EQ(first.lastUpdated, "2024-03-14");
    EXPECT_EQ(first.permalink, "https://www.orvo.example/program/101");
    EXPECT_EQ(first.swipeValue, "");
    EXPECT_FALSE(first.catchupDate);

    EXPECT_EQ(story.snaps[1]->mimeType, "image") << "an empty video link is an image snap";
    EXPECT_EQ(story.snaps[1]->swipeType, SwipeType::DEFAULT) << "raw values match exactly";
    EXPECT_EQ(story.snaps[1]->channel, "1");
    EXPECT_EQ(story.snaps[1]->lastUpdated, "9H");
    EXPECT_EQ(story.snaps[2]->mimeType, "video");

    // A missing program id becomes empty text, and the group is kept.
    EXPECT_EQ(stories->stories[1]->internalIdentifier, "");
    EXPECT_EQ(stories->stories[1]->user->internalIdentifier, "");
    EXPECT_EQ(stories->stories[1]->user->picture, "I/100-");
}

TEST_F(IGHomeViewModelTest, InputsDecideTheOutcome) {
    IGHomeViewModel none;
    EXPECT_EQ(none.buildStories()->count, 0);

    IGHomeViewModel both;
    // One REST group against two GraphQL groups lets the count alone tell which input was used.
    both.storiesModel = lineUpAnswer(R"([{"program_id":7}])");
    both.meta = storytest::storyMeta("I/");
    both.storiesDataModel = std::vector<graphql::StoryData>{
        storytest::storyGroup(R"({"__typename":"StoryData","program_id":1})"),
        storytest::storyGroup(R"({"__typename":"StoryData","program_id":2})")};
    const auto rest = both.buildStories();
    ASSERT_EQ(rest->count, 1) << "the REST answer wins";
    EXPECT_EQ(rest->stories[0]->internalIdentifier, "7");

    // GraphQL groups without their meta block give an empty list, not groups with incomplete
    // addresses.
    IGHomeViewModel noMeta;
    noMeta.storiesDataModel = both.storiesDataModel;
    EXPECT_EQ(noMeta.buildStories()->count, 0);

    IGHomeViewModel restWithoutData;
    restWithoutData.storiesModel = lineUpAnswer("null");
    EXPECT_EQ(restWithoutData.buildStories()->count, 0);
}

// Whole numbers keep one decimal, so 0 becomes "0.0", while 12.5 is shown as it is.
TEST(IGHomeViewModelText, ReleaseDatesKeepTheirFraction) {
    EXPECT_EQ(releaseDateText(1700000000), "1700000000.0");
    EXPECT_EQ(releaseDateText(0), "0.0");
    EXPECT_EQ(releaseDateText(12.5), "12.5");
}

} // namespace
} // namespace orvo
