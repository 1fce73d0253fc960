/*
 * Gathers the key and value pairs sent with ad requests. The login state and audience segment are
 * read from stored defaults at each call, so a segment saved by storeSegment() or by a stream's
 * "ta" entry shows up in the next map built.
 */
#include "Core/Ads/AdTargeting.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

namespace {

// Only the presence of a stored profile counts; its content is not read.
std::string loggedIn() {
    return Defaults::contains(DefaultsKeys::profile) ? "true" : "false";
}

std::string segment() {
    return Defaults::get(DefaultsKeys::targetAudience).value_or("");
}

} // namespace

void AdTargeting::storeSegment(const std::vector<CustomTargeting>& entries) {
    // The emptiness test must come first, since back() on an empty vector is undefined.
    if (entries.empty() || entries.back().value.empty()) {
        return;
    }
    Defaults::set(DefaultsKeys::targetAudience, entries.back().value);
}

AdTargeting::Map AdTargeting::standard() {
    return Map{{"logged_in", loggedIn()}, {"ta", segment()}};
}

AdTargeting::Map AdTargeting::competition(std::int64_t competitionId, std::string_view competitionName) {
    Map map = standard();
    map["zap_compt_id"] = std::to_string(competitionId);
    map["zap_compt_name"] = zapName(competitionName);
    return map;
}

// One pass gives the same result as two replacements, as neither output contains a space or colon:
// "Cup: Final 2" becomes "Cup%3A_Final_2".
std::string AdTargeting::zapName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == ' ') {
            out += '_';
        } else if (c == ':') {
            out += "%3A";
        } else {
            out += c;
        }
    }
    return out;
}

AdTargeting::Map AdTargeting::player(const std::vector<StreamEntry>& entries) {
    Map map;
    for (const auto& entry : entries) {
        const std::string name = entry.name.value_or("");
        map[name] = entry.value.value_or("");
        if (name == "ta") {
            // Passes the optional itself and not the empty text used in the map, so that a missing
            // value removes the segment.
            Defaults::set(DefaultsKeys::targetAudience, entry.value);
        }
    }
    return map;
}

std::vector<std::pair<std::string, std::string>> AdTargeting::videoAd(const VideoSubject& subject) {
    // A list of pairs keeps this order; a Map would sort the keys.
    return {
        {"logged_in", loggedIn()},
        {"zap_user_id", subject.userId},
        {"zap_user_name", zapName(subject.userName)},
        {"zap_compt_id", subject.competitionId},
        {"zap_compt_name", zapName(subject.competitionName)},
        {"zap_video_name", zapName(subject.videoName)},
        {"zap_video_id", subject.videoId},
        {"ta", segment()},
    };
}

} // namespace orvo
