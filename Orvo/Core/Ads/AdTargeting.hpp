#pragma once

#include "Core/Network/Models/CustomTargeting.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvo {

// The custom targeting of the app's ad requests, built afresh for each request from the stored
// "profile" and "targetAudience".
class AdTargeting {
public:
    using Map = std::map<std::string, std::string>;

    // The ad-parameters answer's handling: the value of the last entry becomes the stored
    // target-audience segment, unless the list is empty or that value is the empty text (then
    // nothing changes). Entry names are not looked at.
    static void storeSegment(const std::vector<CustomTargeting>& entries);

    // "logged_in": "true" when a profile is stored, else "false"; "ta": the stored segment, or the
    // empty text. The home middle banner and the short-video home banners.
    static Map standard();

    // The short-video competition detail banner: the standard map plus "zap_compt_id" (decimal)
    // and "zap_compt_name" (written as zapName() says).
    static Map competition(std::int64_t competitionId, std::string_view competitionName);

    // A name as the short-video targeting writes it: every space replaced by "_", then every ":"
    // by "%3A".
    static std::string zapName(std::string_view name);

    // One targeting entry a stream link carries; either part may be absent.
    struct StreamEntry {
        std::optional<std::string> name;
        std::optional<std::string> value;
    };

    // The player's overlay banners: each entry adds its name and value (absent parts give the
    // empty text; a repeated name takes the later value). An entry named "ta" also stores its value
    // as the segment, or removes the stored segment when it has no value.
    static Map player(const std::vector<StreamEntry>& entries);

    // What a short-video video ad is about.
    struct VideoSubject {
        std::string userId;
        std::string userName;
        std::string competitionId;
        std::string competitionName;
        std::string videoName;
        std::string videoId;
    };

    // The short-video video ads' targeting, in the order it travels in the ad tag's "cust_params":
    // "logged_in", "zap_user_id", "zap_user_name", "zap_compt_id", "zap_compt_name",
    // "zap_video_name", "zap_video_id", "ta"; names written as zapName() says.
    static std::vector<std::pair<std::string, std::string>> videoAd(const VideoSubject& subject);
};

} // namespace orvo
