// What the feed tells the measurement SDK of each video it shows.
#include "Classes/UGC/TalentVideo/VideoLoadReport.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "ShortVideoFixtures.hpp"

#include "kits/json/Decode.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The attributes are one string of twelve comma-joined values in a fixed order. A missing value is
// written as N/A rather than left out, so the later ones keep their positions.
TEST(VideoLoadReport, NamesTheVideoAndItsAttributes) {
    const auto page = kits::json::decode<VideoTalentEntity>(testing::shortVideoBody("videos-page.json"));
    const VideoTalentEntityModel full = page.value().data->at(0);
    struct Case {
        std::string name;
        std::function<void(VideoTalentEntityModel&)> change;
        bool absent;
        VideoLoadReport expected;
    };
    const std::vector<Case> cases = {
        {"every value",
         [](VideoTalentEntityModel&) {},
         false,
         {"Dance", "900", "7_900_my-first-routine",
          "ZAP,VOD,500,Dita,500,Dance Off,Dance,Music,500,Rain,Lala,"
          "https://stream.orvo.example/vod/demo/demo-master.m3u8"}},
        {"no challenge, category or genre, author 0, a title with no letters",
         [](VideoTalentEntityModel& v) {
             // With these values gone, the category and seven of the twelve attributes read N/A.
             // The title "!!!" leaves nothing for the last part of the name, so the whole name is
             // N/A and not "7_900_".
             v.challenge.reset();
             v.competition.competitionCategory.reset();
             v.competition.genre.reset();
             v.author.userID = 0;
             v.title = "!!!";
         },
         false,
         {"N/A", "900", "N/A",
          "ZAP,VOD,N/A,Dita,N/A,Dance Off,N/A,N/A,N/A,N/A,N/A,"
          "https://stream.orvo.example/vod/demo/demo-master.m3u8"}},
        {"no video", nullptr, true, {"N/A", "0", "N/A", "ZAP,VOD,N/A,N/A,N/A,N/A,N/A,N/A,N/A,N/A,N/A,N/A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so what one case resets is still there in the next.
        VideoTalentEntityModel video = full;
        // The "no video" case has an empty function here, and calling that would throw.
        if (c.change) {
            c.change(video);
        }
        // A null video still gives a full report, with the ID "0" and N/A in the other places.
        const auto report = VideoLoadReport::make(c.absent ? nullptr : &video);
        EXPECT_EQ(report.category, c.expected.category);
        EXPECT_EQ(report.videoID, c.expected.videoID);
        EXPECT_EQ(report.videoName, c.expected.videoName);
        EXPECT_EQ(report.attributes, c.expected.attributes);
    }
}

} // namespace
} // namespace orvo
