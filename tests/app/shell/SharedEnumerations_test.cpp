/*
 * Pins the numbers and strings behind the shared enumerations, so that reordering or renaming an
 * entry makes a test fail. Each test walks a table from raw index to expected value and then tries
 * indexes outside the range, which must give an empty result.
 */
#include "App/Pillar/PillarType.hpp"
#include "ScreenKit/Enums/ContentKind.hpp"
#include "ScreenKit/Enums/HomeLineupType.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

// The position in this list is the raw value: "program" is 0, "live_tv" is 10 and "default" is 20.
// Inserting a string in the middle would shift the ones after it.
TEST(SharedEnumerations, ContentKindStringsInTheirFixedOrder) {
    const std::vector<std::string> expected{
        "program",       "episode",       "extra", "clip",      "photo",       "special",      "url",
        "live",          "catchup",       "quiz",  "live_tv",   "live_event",  "scan_qr",      "genre",
        "news_category", "homepage_news", "link",  "news_tags", "news_detail", "open_browser", "default",
    };
    for (int index = 0; index < static_cast<int>(expected.size()); ++index) {
        auto kind = contentKind(index);
        // Asserted because the next line dereferences the optional.
        ASSERT_TRUE(kind) << index;
        EXPECT_EQ(contentTypeString(*kind), expected[static_cast<std::size_t>(index)]) << index;
    }
    // With 21 kinds the last index is 20, so 21 is the first one past the end.
    EXPECT_FALSE(contentKind(21));
    EXPECT_FALSE(contentKind(-1));
}

TEST(SharedEnumerations, HomeLineupTypesByIndex) {
    // A sample of the indexes, including both ends, 0 and 19. The spelling is part of the value,
    // with the first three in capitals and the others here in lower case.
    const std::pair<int, const char*> cases[] = {
        {0, "HEADER"},
        {1, "STICKY"},
        {2, "SLIDER_STORY"},
        {3, "landscape_large"},
        {5, "landscape_219"},
        {16, "landscape_zap_competition"},
        {19, "landscape_large_ws"},
    };
    for (auto [index, text] : cases) {
        EXPECT_EQ(homeLineupType(index), text) << index;
    }
    EXPECT_FALSE(homeLineupType(20));
    EXPECT_EQ(kLiveChannelCodes[1], "pelotv");
}

TEST(SharedEnumerations, PillarsAndTheirPills) {
    const std::tuple<std::int64_t, PillarType, const char*, const char*, const char*> cases[] = {
        {0, PillarType::video, "Video+", "videoIconGreyNew", "videoIconNew"},
        {1, PillarType::news, "News+", "newsIconCopyGreyNew", "newsIconCopyNew"},
        {2, PillarType::radio, "Radio+", "radioIconCopyGreyNew", "radioIconCopyNew"},
        {3, PillarType::ugc, "ZAP", "zapIconGreyNew", "zapIconNew"},
        {4, PillarType::games, "Games+", "gameGreyNew", "gameNew"},
    };
    for (auto [raw, type, label, image, selected] : cases) {
        ASSERT_EQ(pillarType(raw), type);
        // The list of pillars must follow the raw values, so that a raw value can also serve as an
        // index into it.
        EXPECT_EQ(allPillarTypes[static_cast<std::size_t>(raw)], type);
        auto pill = pillFor(type);
        EXPECT_EQ(pill.label, label);
        EXPECT_EQ(pill.image, image);
        EXPECT_EQ(pill.selectedImage, selected);
    }
    EXPECT_FALSE(pillarType(5));
    EXPECT_FALSE(pillarType(-1));
}

} // namespace
} // namespace orvo
