/*
 * Builds the main player's content information from the tags that came with the link. The tags are
 * written first and the app's own values after them, so on a shared key such as "carrier" the
 * app's value wins. Among tags with the same key, the later one decides.
 */
#include "Analytics/ConvivaCommonValues.hpp"
#include "Analytics/ConvivaManager.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

using conviva::put;

constexpr std::string_view liveTag = "Conviva.isLive";

// Takes unsigned char because isspace is undefined for negative values, which a plain char can
// hold.
bool hasVisibleCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

// "Conviva.isLive" sets the stream type: "true" live, "false" or no value on demand, any other
// value leaves it unknown.
void applyLiveTag(ContentInfo& info, const std::optional<std::string>& value) {
    if (!value || *value == "false") {
        put(info, "Conviva.streamType", false);
    } else if (*value == "true") {
        put(info, "Conviva.streamType", true);
    } else {
        // Erasing matters when an earlier tag in the same list has already set the stream type.
        info.erase("Conviva.streamType");
    }
}

} // namespace

ContentInfo ConvivaManager::makePlayerContentInfo(const std::optional<std::vector<ConvivaParams>>& parameters,
                                                  const std::optional<std::string>& clusterName) {
    ContentInfo info;
    for (const ConvivaParams& parameter : parameters.value_or(std::vector<ConvivaParams>{})) {
        if (!parameter.key) {
            continue; // nothing to write it under
        }
        if (*parameter.key == liveTag) {
            applyLiveTag(info, parameter.value);
        } else {
            conviva::putIfPresent(info, *parameter.key, parameter.value);
        }
    }
    // A name that is empty or made of blanks, such as "  ", counts as missing; any other name is
    // written untrimmed.
    put(info, "cluster_name",
        clusterName && hasVisibleCharacter(*clusterName) ? *clusterName : std::string(conviva::notAvailable));
    put(info, "Conviva.viewerId", conviva::viewerId());
    put(info, "Conviva.applicationName", std::string(conviva::applicationName));
    put(info, "carrier", conviva::carrier());
    put(info, "connection_type", conviva::connectionType());
    put(info, "screen_mode", std::string("potrait"));
    put(info, "application_name", std::string(conviva::applicationName));
    put(info, "app_version", conviva::applicationVersion());
    return info;
}

} // namespace orvo
