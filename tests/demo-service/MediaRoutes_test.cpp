/*
 * Checks the media answers that mediaAnswer makes from the numbers in a request's path. Segments
 * and files are compared by size and content, and playlists are read back with the platform's HLS
 * parser instead of being compared as text. The last test separates a media path with unusable
 * values, answered with 404, from a path that gets no answer at all.
 */
#include "demo_service/MediaRoutes.hpp"

#include "platform/media/HLSPlaylist.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using demo_service::mediaAnswer;
using demo_service::RecordedRequest;

RecordedRequest get(const std::string& path) {
    RecordedRequest request;
    request.method = "GET";
    request.path = path;
    return request;
}

TEST(MediaRoutes, MakesSegmentsAndFilesOfTheDeclaredSize) {
    auto segment = mediaAnswer(get("/media/segment/1234/a.ts"));
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->body.size(), 1234u);
    EXPECT_EQ(segment->contentType, "video/mp2t");
    EXPECT_EQ(segment->body, demo_service::mediaBytes(1234));
    // The bytes follow a pattern that repeats after 256: byte 0 is 7, byte 1 is 38, byte 255 is
    // 232 and byte 256 is 7 again. The cast to unsigned char keeps values above 127 from turning
    // negative where char is signed.
    for (const std::size_t i : {0u, 1u, 255u, 256u, 257u, 1000u, 1233u})
        EXPECT_EQ(std::size_t{static_cast<unsigned char>(segment->body[i])}, (i * 31 + 7) % 256)
            << "byte " << i;

    auto file = mediaAnswer(get("/media/file/99/12/clip.mp4"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body.size(), 99u);
    ASSERT_EQ(file->headers.size(), 1u);
    EXPECT_EQ(file->headers[0], (std::pair<std::string, std::string>{"X-Media-Duration", "12"}));
}

TEST(MediaRoutes, MakesOnDemandAndLivePlaylists) {
    auto vod = mediaAnswer(get("/media/vod/3/6/100/index.m3u8"));
    ASSERT_TRUE(vod);
    auto parsed = platform::HLSParser::parse(vod->body);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& media = std::get<platform::HLSMediaPlaylist>(*parsed.playlist);
    EXPECT_TRUE(media.endList);
    ASSERT_EQ(media.segments.size(), 3u);
    // Segments count from 0, so the third is vod-2, and its URI carries the size 100 from the
    // playlist's path.
    EXPECT_EQ(media.segments[2].uri, "/media/segment/100/vod-2.ts");

    auto live = mediaAnswer(get("/media/live/kavi/4/100/index.m3u8"));
    ASSERT_TRUE(live);
    auto liveParsed = platform::HLSParser::parse(live->body);
    ASSERT_TRUE(liveParsed.ok()) << liveParsed.error;
    const auto& window = std::get<platform::HLSMediaPlaylist>(*liveParsed.playlist);
    EXPECT_FALSE(window.endList);
    EXPECT_EQ(window.segments.size(), static_cast<std::size_t>(demo_service::liveWindowSegments));
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // With 4-second segments, second 1000 gives 1000 / 4 - 6 = 244. The tolerance of 1 covers a
    // segment boundary passing between the answer and this clock reading.
    EXPECT_NEAR(static_cast<double>(window.mediaSequence), static_cast<double>(now / 4 - 6), 1.0)
        << "the window follows the wall clock";
}

TEST(MediaRoutes, RefusesWhatItCannotMake) {
    for (const char* path :
         {"/media/segment/99999999999/a.ts", "/media/segment/abc/a.ts", "/media/vod/0/6/1/index.m3u8",
          "/media/vod/20000/6/1/index.m3u8", "/media/live/x/0/1/index.m3u8", "/media/file/1/x/a.mp4"}) {
        auto answer = mediaAnswer(get(path));
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
    }
    EXPECT_FALSE(mediaAnswer(get("/api/v1/visitor")));
    EXPECT_FALSE(mediaAnswer(get("/media/segment")));
}

} // namespace
