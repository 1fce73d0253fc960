/*
 * Turns a short video, or none, into the category, ID, name and attribute text of a load report
 * and hands them to ZenkaDigitalAnalytics. make only fills the report; send passes it on, the load
 * call before the attributes. Missing optional texts become "N/A".
 */
#include "Classes/UGC/TalentVideo/VideoLoadReport.hpp"

#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Extension/Slug.hpp"

#include <cstdio>
#include <optional>
#include <vector>

namespace orvo {

namespace {

const std::string kNotAvailable = "N/A";

std::string orNotAvailable(const std::optional<std::string>& text) {
    return text ? *text : kNotAvailable;
}

} // namespace

VideoLoadReport VideoLoadReport::make(const VideoTalentEntityModel* video) {
    VideoLoadReport report;
    const VideoTalentEntityModel none;
    // A blank entity stands in for a null video, so the fields below can be read without a null
    // check at each one.
    const VideoTalentEntityModel& v = video ? *video : none;
    report.category = video ? orNotAvailable(v.competition.competitionCategory) : kNotAvailable;
    report.videoID = std::to_string(v.videoID);
    const auto slug = video ? slugified(v.title) : std::nullopt;
    // Competition 7, video 42 and slug "abc" give "7_42_abc".
    report.videoName =
        slug ? std::to_string(v.competition.competitionID) + "_" + std::to_string(v.videoID) + "_" + *slug
             : kNotAvailable;
    const std::string user = video && v.author.userID != 0 ? std::to_string(v.author.userID) : kNotAvailable;
    const auto song = v.challenge && v.challenge->song ? v.challenge->song : std::nullopt;
    // The values carry no names, so their order is their meaning; a missing one is filled in,
    // never left out, or those after it would shift.
    const std::vector<std::string> values = {
        user,
        video ? v.author.displayName : kNotAvailable,
        user,
        video ? v.competition.title : kNotAvailable,
        orNotAvailable(v.competition.competitionCategory),
        orNotAvailable(v.competition.genre),
        user,
        song ? orNotAvailable(song->title) : kNotAvailable,
        song ? orNotAvailable(song->singer) : kNotAvailable,
        video ? v.url : kNotAvailable,
    };
    report.attributes = "ZAP,VOD";
    for (const auto& value : values) {
        report.attributes += "," + value;
    }
    return report;
}

void VideoLoadReport::send() const {
    ZenkaDigitalAnalytics::videoLoadWithCategory(category, videoID, videoName);
    std::printf("%s\n", attributes.c_str());
    ZenkaDigitalAnalytics::videoAttributes(attributes);
}

} // namespace orvo
