/*
 * Checks how a radio item is read from JSON and written back. Lists are decoded whole, so either
 * every element fits its types or the caller gets no list. The keys mix naming styles and some
 * resemble each other, which is why exact keys are tested along with the helpers that tell a
 * flagged item or a live one.
 */
#include "Core/Network/Models/RadioPlayerEntityModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::test {
namespace {

TEST(RadioPlayerEntityModel, DecodesTheSitesMixedKeysAndIgnoresLookAlikes) {
    const auto list = kits::json::decode<std::vector<RadioPlayerEntityModel>>(R"([
        {"id": 7, "audioURL": "https://a.example/x.m3u8"},
        {"id": 8, "audioId": 99, "audioProgramId": 5, "audio_program_id": 12, "audio_publisher_name": "Fenno",
         "isPlayingFirst": null, "audioType": "Radio", "shareURL": "https://fenno.example/8", "extra": [1]},
        {"isPlayingFirst": true, "title": "Morning", "imageURL": "https://img.example/a.png", "adsURL": "https://ads",
         "author": "A", "contentType": "audio", "genre": "talk"}
    ])");
    ASSERT_TRUE(list) << list.error().describe();
    ASSERT_EQ(list.value().size(), 3U);
    const auto& first = list.value()[0];
    EXPECT_EQ(first.audioId, 7);
    EXPECT_EQ(first.audioURL, "https://a.example/x.m3u8");
    // The fields are given by position: the address comes first and the id fourth. Everything else
    // must be absent, not set to a default.
    EXPECT_EQ(first, (RadioPlayerEntityModel{first.audioURL, {}, {}, 7, {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    const auto& second = list.value()[1];
    // The id comes from "id"; the 99 under "audioId" is ignored. In the same way the programme id
    // is the 12 under "audio_program_id", not the 5 beside it.
    EXPECT_EQ(second.audioId, 8);
    EXPECT_EQ(second.audioProgramId, 12);
    EXPECT_EQ(second.audioPublisherName, "Fenno");
    // A null is read as an absent value and does not fail the list.
    EXPECT_FALSE(second.isPlayingFirst.has_value());
    EXPECT_FALSE(second.isFlaggedFirst());
    EXPECT_FALSE(second.isLiveRadio()); // "Radio" is not the live marker
    EXPECT_FALSE(second.isShownLive());
    const auto& third = list.value()[2];
    EXPECT_TRUE(third.isFlaggedFirst());
    EXPECT_FALSE(third.audioId.has_value());
    EXPECT_TRUE(third.isShownLive()); // no audio type reads as live
    EXPECT_FALSE(third.isLiveRadio());
}

// One unfit element is enough: the text "12" for an id spoils its valid neighbours too. A number
// as title, a text as flag, a lone object in place of a list, a body that is not JSON and a
// fractional id fail as well.
TEST(RadioPlayerEntityModel, OneWrongTypedElementFailsTheWholeList) {
    for (const char* body :
         {R"([{"id": 1}, {"id": "12"}, {"id": 3}])", R"([{"title": 5}])", R"([{"isPlayingFirst": "true"}])",
          R"({"id": 1})", R"(TRUE)", R"([{"id": 1.5}])"}) {
        EXPECT_FALSE(kits::json::decode<std::vector<RadioPlayerEntityModel>>(body)) << body;
    }
}

TEST(RadioPlayerEntityModel, EncodesOnlyPresentFieldsUnderTheirKeys) {
    RadioPlayerEntityModel onlyTitle;
    onlyTitle.title = "News";
    EXPECT_EQ(kits::json::encode(onlyTitle), R"({"title":"News"})");
    RadioPlayerEntityModel ids;
    ids.audioId = 4;
    ids.audioProgramId = 9;
    // Absent fields are left out and not written as null, and the id comes before the programme
    // id.
    EXPECT_EQ(kits::json::encode(ids), R"({"id":4,"audio_program_id":9})");
    const auto back = kits::json::decode<RadioPlayerEntityModel>(kits::json::encode(ids));
    ASSERT_TRUE(back);
    // Reading the text back gives an equal model, so leaving fields out loses nothing.
    EXPECT_EQ(back.value(), ids);
}

} // namespace
} // namespace orvo::test
