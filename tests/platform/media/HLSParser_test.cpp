/*
 * Feeds playlist text to HLSParser::parse and checks what comes back: a master playlist's
 * variants, a media playlist's numbered segments, or an error that gives the reason. The text is
 * built in the tests themselves, so nothing is fetched. Tests that expect success assert ok()
 * before they take the playlist out, and std::get then throws if the text was read as the other
 * kind of playlist. The limits are tested too: text size, number of entries and the top of the
 * 64-bit sequence range.
 */
#include "platform/media/HLSPlaylist.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using platform::HLSMasterPlaylist;
using platform::HLSMediaPlaylist;
using platform::HLSParser;

TEST(HLSParser, ReadsAMasterPlaylistsVariants) {
    // The CRLF line ends must not leak into an address or a resolution. The first variant's quoted
    // CODECS holds a comma, so the attributes can't simply be split at commas, and the second
    // gives RESOLUTION before BANDWIDTH, so their order must not matter.
    auto result = HLSParser::parse(
        "#EXTM3U\r\n"
        "#EXT-X-VERSION:3\r\n"
        "#EXT-X-STREAM-INF:BANDWIDTH=800000,CODECS=\"avc1.4d401e,mp4a.40.2\",RESOLUTION=640x360\r\n"
        "low/index.m3u8\r\n"
        "#EXT-X-STREAM-INF:RESOLUTION=1280x720,BANDWIDTH=2400000\r\n"
        "https://cdn.example/high.m3u8\r\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& master = std::get<HLSMasterPlaylist>(*result.playlist);
    ASSERT_EQ(master.variants.size(), 2u);
    EXPECT_EQ(master.variants[0].uri, "low/index.m3u8");
    EXPECT_EQ(master.variants[0].bandwidth, 800000);
    EXPECT_EQ(master.variants[0].resolution, "640x360");
    EXPECT_EQ(master.variants[1].bandwidth, 2400000);
    EXPECT_EQ(master.variants[1].uri, "https://cdn.example/high.m3u8");
}

TEST(HLSParser, ReadsAMediaPlaylistsSegmentsAndTags) {
    // The media sequence tag numbers the first segment 41 and the next counts on to 42. The
    // discontinuity tag and the blank line between them must not use up a number.
    auto result = HLSParser::parse("#EXTM3U\n"
                                   "#EXT-X-TARGETDURATION:6\n"
                                   "#EXT-X-MEDIA-SEQUENCE:41\n"
                                   "#EXT-X-PROGRAM-DATE-TIME:2026-12-01T20:00:00.000Z\n"
                                   "#EXTINF:6.0,Opening\n"
                                   "seg-41.ts\n"
                                   "#EXT-X-DISCONTINUITY\n"
                                   "\n"
                                   "#EXTINF:4.5,\n"
                                   "seg-42.ts\n"
                                   "#EXT-X-ENDLIST\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& media = std::get<HLSMediaPlaylist>(*result.playlist);
    EXPECT_EQ(media.targetDuration, 6);
    EXPECT_TRUE(media.endList);
    ASSERT_EQ(media.segments.size(), 2u);
    EXPECT_EQ(media.segments[0].sequence, 41);
    EXPECT_EQ(media.segments[0].programDateTime, "2026-12-01T20:00:00.000Z");
    EXPECT_EQ(media.segments[1].sequence, 42);
    EXPECT_EQ(media.segments[1].uri, "seg-42.ts");
    // A date belongs to the one segment that follows its tag and is not carried over to the next.
    EXPECT_FALSE(media.segments[1].programDateTime.has_value());
    EXPECT_DOUBLE_EQ(media.totalDuration(), 10.5);
}

TEST(HLSParser, ALivePlaylistHasNoEndList) {
    auto result = HLSParser::parse("#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\na.ts\n");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_FALSE(std::get<HLSMediaPlaylist>(*result.playlist).endList);
}

TEST(HLSParser, MalformedPlaylistsGiveTheirReason) {
    struct Case {
        const char* name;
        std::string text;
        // Only a part of the expected message, so the wording around it can change without failing
        // the case.
        const char* reason;
    };
    // Some cases go just past a limit. The large text is maxBytes of filler plus the 8 bytes of
    // its first line. 9223372036854775807 is the largest std::int64_t: the first segment can take
    // it, the second has no number left. One more than that can't be read as a number at all. In
    // the unterminated attribute the open quote takes in the rest of the line, BANDWIDTH=5
    // included, so the variant counts as having no bandwidth.
    const Case cases[] = {
        {"empty", "", "does not start with #EXTM3U"},
        {"html error page", "<html>Not found</html>", "does not start with #EXTM3U"},
        {"no target duration", "#EXTM3U\n#EXTINF:6,\na.ts\n", "no #EXT-X-TARGETDURATION"},
        {"duration not a number", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:six,\na.ts\n", "#EXTINF"},
        {"negative duration", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:-1,\na.ts\n", "#EXTINF"},
        {"infinite duration", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:inf,\na.ts\n", "#EXTINF"},
        {"target duration overflows", "#EXTM3U\n#EXT-X-TARGETDURATION:99999999999999999999\n",
         "TARGETDURATION"},
        {"sequence after a segment",
         "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\na.ts\n#EXT-X-MEDIA-SEQUENCE:3\n", "MEDIA-SEQUENCE"},
        {"address without a tag", "#EXTM3U\n#EXT-X-TARGETDURATION:6\na.ts\n", "without #EXTINF"},
        {"tag without its address", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\n", "has no address"},
        {"two tags for one address", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\n#EXTINF:6,\na.ts\n",
         "still waits"},
        {"variant without bandwidth", "#EXTM3U\n#EXT-X-STREAM-INF:RESOLUTION=1x1\na.m3u8\n", "BANDWIDTH"},
        {"unterminated quoted attribute", "#EXTM3U\n#EXT-X-STREAM-INF:CODECS=\"avc1,BANDWIDTH=5\na.m3u8\n",
         "BANDWIDTH"},
        {"variants and segments",
         "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-STREAM-INF:BANDWIDTH=1\na.m3u8\n#EXTINF:6,\nb.ts\n",
         "mixes"},
        {"too large", "#EXTM3U\n" + std::string(HLSParser::maxBytes, '#'), "too large"},
        {"numbers past the largest",
         "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:9223372036854775807\n#EXTINF:6,\na.ts\n"
         "#EXTINF:6,\nb.ts\n",
         "leaves no numbers"},
        {"sequence beyond a number",
         "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:9223372036854775808\n", "MEDIA-SEQUENCE"},
    };
    for (const Case& c : cases) {
        auto result = HLSParser::parse(c.text);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(HLSParser, TheLargestSequenceNumberNumbersTheLastSegment) {
    // One lower than the failing case above: a.ts takes 9223372036854775806 and b.ts
    // 9223372036854775807, so the last segment gets the last number there is.
    auto result =
        HLSParser::parse("#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:9223372036854775806\n"
                         "#EXTINF:6,\na.ts\n#EXTINF:6,\nb.ts\n");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(std::get<HLSMediaPlaylist>(*result.playlist).segments.back().sequence,
              std::numeric_limits<std::int64_t>::max());
}

TEST(HLSParser, CountsEntriesAgainstItsLimit) {
    std::string text = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    // The <= makes one entry more than the limit. Each entry adds 16 bytes, and the whole text has
    // to stay within maxBytes, or the parser could refuse it for its size and give another reason.
    for (std::size_t i = 0; i <= HLSParser::maxEntries; ++i) {
        text += "#EXTINF:1,\ns.ts\n";
    }
    auto result = HLSParser::parse(text);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("too many entries"), std::string::npos) << result.error;
}

} // namespace
