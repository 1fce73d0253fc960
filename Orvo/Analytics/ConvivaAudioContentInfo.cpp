/*
 * Builds the Conviva metadata for one audio item, either live radio or audio on demand. isRadio
 * decides once, and that flag then selects the category, the stream type and which source fields
 * fill the program, asset and channel names. The text and number helpers settle what is reported
 * when a field is missing.
 */
#include "Analytics/ConvivaCommonValues.hpp"
#include "Analytics/ConvivaManager.hpp"
#include "Analytics/EventValue.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

using conviva::put;

// A missing type counts as not radio. Case is ignored, so "Radio" matches. The unsigned char
// parameter matters because std::tolower is undefined for negative char values.
bool isRadio(const RadioPlayerEntityModel& item) {
    if (!item.audioType) {
        return false;
    }
    std::string type = *item.audioType;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "radio";
}

// An absent field gives the empty text, an empty one "N/A".
std::string emptyOrNotAvailable(const std::optional<std::string>& text) {
    if (!text) {
        return {};
    }
    return text->empty() ? std::string(conviva::notAvailable) : *text;
}

// Only an absent number is replaced; zero is sent as "0".
std::string decimalOrNotAvailable(const std::optional<std::int64_t>& number) {
    return number ? std::to_string(*number) : std::string(conviva::notAvailable);
}

} // namespace

ContentInfo ConvivaManager::makeAudioContentInfo(const RadioPlayerEntityModel& item) {
    const bool radio = isRadio(item);
    ContentInfo info;
    put(info, "app_version", conviva::applicationVersion());
    put(info, "application_name", std::string(conviva::applicationName));
    put(info, "audio_content_category", std::string(radio ? "Live" : "AOD"));
    put(info, "audio_content_id", decimalOrNotAvailable(item.audioId));
    put(info, "audio_content_type", emptyOrNotAvailable(item.contentType));
    put(info, "audio_program_id", decimalOrNotAvailable(item.audioProgramId));
    // Radio always gets the " - " separator, even if one side is empty.
    put(info, "audio_program_name",
        radio ? eventValue(item.title) + " - " + eventValue(item.author) : eventValue(item.title));
    // Publisher and author trade places between this field and the channel: radio has the
    // publisher as asset, on-demand audio the author.
    put(info, "audio_asset_name", emptyOrNotAvailable(radio ? item.audioPublisherName : item.author));
    put(info, "audio_channel", emptyOrNotAvailable(radio ? item.author : item.audioPublisherName));
    put(info, "carrier", conviva::carrier());
    put(info, "connection_type", conviva::connectionType());
    put(info, "content_type", std::string("audio"));
    // Unlike emptyOrNotAvailable, this also replaces an absent genre.
    put(info, "genre", item.genre && !item.genre->empty() ? *item.genre : std::string(conviva::notAvailable));
    put(info, "site", eventValue(item.audioURL));
    put(info, "Conviva.streamUrl", eventValue(item.audioURL));
    put(info, "Conviva.applicationName", std::string(conviva::applicationName));
    put(info, "Conviva.streamType", radio);
    put(info, "Conviva.assetName", eventValue(item.author));
    put(info, "is_login", std::string(conviva::isSignedIn() ? "true" : "false"));
    return info;
}

} // namespace orvo
