/*
 * Builds the three ad request addresses for a short video. videoAdTags() prepares the server, page
 * description and custom parameters once, then joins them with a different ad unit for each roll.
 * A null video is allowed and leaves the values read from it empty.
 */
#include "Classes/UGC/TalentVideo/VideoAdTags.hpp"

#include "Core/Network/Environment.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/PercentEncoding.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvo {

namespace {

constexpr const char* kDefaultAdServer = "https://ads.orvo.example";
// Ends in an empty correlator value, so whatever is appended next has to start with "&".
constexpr const char* kFixedParameters =
    "&tfcd=0&npa=0&sz=640x480&gdfp_req=1&output=vast&unviewed_position_start=1"
    "&env=vp&impl=s&correlator=";

std::string cleaned(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

std::string customParameters(const VideoTalentEntityModel* video, const std::string& videoName, bool loggedIn,
                             const std::string& targetAudience) {
    // Gives an empty text instead of "0" when there is no video; the arguments below still need
    // their own check, because they are evaluated before the call.
    auto number = [video](std::int64_t value) { return video ? std::to_string(value) : std::string(); };
    const std::vector<std::pair<const char*, std::string>> pairs = {
        {"logged_in", loggedIn ? "true" : "false"},
        {"zap_user_id", number(video ? video->author.userID : 0)},
        {"zap_user_name", video ? cleaned(video->author.displayName) : ""},
        {"zap_compt_id", number(video ? video->competition.competitionID : 0)},
        {"zap_compt_name", video ? cleaned(video->competition.title) : ""},
        {"zap_video_name", cleaned(videoName)},
        {"zap_video_id", number(video ? video->videoID : 0)},
        {"ta", targetAudience},
    };
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) {
            text += '&';
        }
        // Values are encoded here and the joined text once more below. A title "A & B" becomes
        // "A_&_B", then "A_%26_B", and finally "A_%2526_B", while the separating "&" ends as
        // "%26", so one decoding restores the pairs with their values still encoded.
        text += std::string(key) + "=" + platform::percentEncodeQueryValue(value);
    }
    return platform::percentEncodeQueryValue(text);
}

} // namespace

std::array<std::string, 3> videoAdTags(const VideoTalentEntityModel* video, const std::string& videoName,
                                       bool loggedIn, const std::string& targetAudience) {
    const std::string server =
        platform::Bundle::main().settingString("videoAdServerBaseURL").value_or(kDefaultAdServer);
    const std::string description = platform::percentEncodeQueryValue(shortVideoWebBase() + "/");
    const std::string custom = customParameters(video, videoName, loggedIn, targetAudience);
    std::array<std::string, 3> tags;
    const auto& units = adUnitZapRolls();
    // Rolls follow the order of the ad units, which must hold at least as many entries as there
    // are tags.
    for (std::size_t roll = 0; roll < tags.size(); ++roll) {
        tags[roll] = server + "/gampad/ads?iu=" + std::string(adNetworkPath()) + units[roll] +
                     "&description_url=" + description + kFixedParameters + "&cust_params=" + custom;
    }
    return tags;
}

} // namespace orvo
