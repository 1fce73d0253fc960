/*
 * Builds the key-value description of one playback that is sent to the video-quality service.
 * makeContentInfo picks a writer by player type, the writer fills the keys that depend on the kind
 * of content, and writeCommonTail then adds viewer, application, link and device values. They
 * share one ContentInfo and write through put, which replaces earlier values, so a key written in
 * both steps would keep the tail's value. The content and the link are read independently of each
 * other: where one is missing or of another kind, the keys fall back to "N/A", a default number
 * or, for event names, no key.
 */
#include "Analytics/ConvivaCommonValues.hpp"
#include "Analytics/ConvivaManager.hpp"

#include "Analytics/EventValue.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"

#include <cmath>

namespace orvo {

namespace {

using conviva::put;
using conviva::putIfPresent;

// A std::string copy of the shared string_view, so that the conditional expressions below can pair
// it with std::string results.
const std::string notAvailable(conviva::notAvailable);

// The length of the link's stream in whole seconds: the asset's duration when the address forms
// a URL (0 for a stream of no definite length), else 1.
std::int64_t assetDuration(const std::optional<DataLink>& link) {
    // Covers a missing link and a link without an address, before the address is dereferenced.
    if (!link || !link->url) {
        return 1;
    }
    // Encoding comes before parsing, since raw characters such as a space are not legal in a URL.
    std::optional<platform::URL> url = platform::URL::parse(platform::percentEncodeQuery(*link->url));
    if (!url) {
        return 1;
    }
    // llround goes to the nearest second, with halves away from zero: 90.4 gives 90 and 90.5 gives
    // 91.
    return std::llround(platform::AVAsset(*url).duration().seconds());
}

// Takes the length the link states, without opening the asset as assetDuration does. The test is
// for presence, so a stated 0 stays 0 and a missing value becomes 1.
std::int64_t linkDuration(const std::optional<DataLink>& link) {
    return link && link->duration ? *link->duration : 1;
}

// Reads one field through a member pointer, so that the check for a missing link sits in one
// place. The result is a copy, and without a link it is a default-made value of the field's type.
// For url that is an empty optional, which eventValue turns into "N/A", just as for a link that
// has no url.
template <class Field> auto linkField(const std::optional<DataLink>& link, Field field) {
    using Value = std::remove_cvref_t<decltype((*link).*field)>;
    return link ? (*link).*field : Value{};
}

// The link's id serves as the channel number. Id 3 writes tv_id 3 and the name of channel 3;
// without an id, tv_id is "N/A" while the name keys carry the first channel, which is
// channelName's fallback.
void writeChannelKeys(ContentInfo& info, const std::optional<DataLink>& link) {
    std::optional<std::int64_t> id = linkField(link, &DataLink::id);
    const std::string channel = conviva::channelName(id);
    put(info, "Conviva.assetName", channel);
    put(info, "Conviva.duration", linkDuration(link));
    put(info, "Conviva.streamType", true);
    // Both branches are wrapped because a conditional needs one common type: the id goes out as an
    // integer, the fallback as text.
    put(info, "tv_id", id ? platform::ServiceValue(*id) : platform::ServiceValue(notAvailable));
    put(info, "tv_name", channel);
    put(info, "program_name", notAvailable);
    put(info, "section_page", std::string("live tv"));
    put(info, "program_type", notAvailable);
    put(info, "content_title", channel);
}

// The name comes from the link's title, and the channel name is taken as the link's text rather
// than looked up by number. The length is read from the asset, not from the link's stated
// duration.
void writeCatchupKeys(ContentInfo& info, const std::optional<DataLink>& link) {
    const std::string title = eventValue(linkField(link, &DataLink::title));
    put(info, "Conviva.assetName", title);
    put(info, "Conviva.duration", assetDuration(link));
    put(info, "Conviva.streamType", false);
    put(info, "tv_id", notAvailable);
    put(info, "tv_name", eventValue(linkField(link, &DataLink::channelName)));
    put(info, "program_name", notAvailable);
    put(info, "section_page", std::string("catchup"));
    put(info, "program_type", notAvailable);
    put(info, "content_title", title);
}

// The link supplies the name, length and channel. The content matters just for the two programme
// keys, which stay "N/A" when it holds something other than a programme.
void writeOnDemandKeys(ContentInfo& info, const ConvivaContent& content,
                       const std::optional<DataLink>& link) {
    const std::string name = eventValue(linkField(link, &DataLink::contentName));
    put(info, "Conviva.assetName", name);
    put(info, "Conviva.duration", linkDuration(link));
    put(info, "Conviva.streamType", false);
    put(info, "tv_id", notAvailable);
    // The channel number is tvId here; the link's id goes out as content_id in the common tail.
    put(info, "tv_name", conviva::channelName(linkField(link, &DataLink::tvId)));
    put(info, "section_page", std::string("vod"));
    put(info, "content_title", name);
    const auto* programme = std::get_if<ItemProgramDetailModel>(&content);
    put(info, "program_name", programme ? eventValue(programme->title) : notAvailable);
    put(info, "program_type", programme ? eventValue(programme->programTypeName) : notAvailable);
}

// Writes the same nine keys as the on-demand writer, with an explicit "N/A" where nothing is
// known, so a report has the same shape for both.
void writeOtherKeys(ContentInfo& info, const std::optional<DataLink>& link) {
    const std::string name = eventValue(linkField(link, &DataLink::contentName));
    put(info, "Conviva.assetName", name);
    put(info, "Conviva.duration", linkDuration(link));
    put(info, "Conviva.streamType", false);
    put(info, "tv_id", notAvailable);
    put(info, "tv_name", notAvailable);
    put(info, "program_name", notAvailable);
    put(info, "section_page", notAvailable);
    put(info, "program_type", notAvailable);
    put(info, "content_title", name);
}

// Serves running and past events. The flag decides the stream type, the section and the source of
// the length: a live event uses the link's stated duration, a missed one the duration of its
// asset.
void writeEventKeys(ContentInfo& info, const ConvivaContent& content, const std::optional<DataLink>& link,
                    bool live) {
    const auto* event = std::get_if<LiveEventDetailsData>(&content);
    const std::optional<std::string> eventName = event ? event->assetsName : std::nullopt;
    // With no event in the content, or an event without a name, the key is left out instead of
    // being set to "N/A". The same holds for content_title below.
    putIfPresent(info, "Conviva.assetName", eventName);
    put(info, "Conviva.duration", live ? linkDuration(link) : assetDuration(link));
    put(info, "Conviva.streamType", live);
    put(info, "tv_id", notAvailable);
    put(info, "tv_name", notAvailable);
    put(info, "program_name", notAvailable);
    put(info, "section_page", std::string(live ? "live event" : "missed event"));
    put(info, "program_type", notAvailable);
    putIfPresent(info, "content_title", eventName);
}

// The story's title, programme title and section of a story playback.
struct StoryValues {
    // Both texts start as "N/A", so content of another kind needs no check of its own in
    // writeStoryKeys.
    std::string title = notAvailable;
    std::string programName = notAvailable;
};

// Finds the story by its position in the group. The programme title belongs to the group, so it is
// filled even when the position leads to no story.
StoryValues storyLineUpValues(const ConvivaContent& content) {
    StoryValues values;
    const auto* lineUp = std::get_if<StoryLineUpContent>(&content);
    if (!lineUp) {
        return values;
    }
    values.programName = eventValue(lineUp->item.programTitle);
    const auto& stories = lineUp->item.story;
    // The position is checked for its sign before the cast to an unsigned type. With three
    // stories, 2 reads the last one, while 3 or -1 leaves the title at "N/A".
    if (stories && lineUp->index >= 0 && static_cast<std::size_t>(lineUp->index) < stories->size()) {
        values.title = eventValue((*stories)[static_cast<std::size_t>(lineUp->index)].title);
    }
    return values;
}

// Here the content carries the story itself, so its index plays no part.
StoryValues storyValues(const ConvivaContent& content) {
    StoryValues values;
    if (const auto* story = std::get_if<StoryContent>(&content)) {
        values.title = eventValue(story->story.title());
        values.programName = eventValue(story->story.program_title());
    }
    return values;
}

// Shared by both story kinds, which differ in the values passed in and in the section text. The
// story title serves as asset name and content title alike.
void writeStoryKeys(ContentInfo& info, const StoryValues& story, const std::optional<DataLink>& link,
                    const char* section) {
    put(info, "Conviva.assetName", story.title);
    put(info, "Conviva.duration", assetDuration(link));
    put(info, "Conviva.streamType", false);
    put(info, "tv_id", notAvailable);
    put(info, "tv_name", notAvailable);
    put(info, "program_name", story.programName);
    put(info, "section_page", std::string(section));
    put(info, "program_type", notAvailable);
    put(info, "content_title", story.title);
}

// Sets content_id and content_type from the video itself, which is why writeCommonTail leaves
// those two keys alone for this type.
void writeShortVideoKeys(ContentInfo& info, const ConvivaContent& content,
                         const std::optional<DataLink>& link) {
    const auto* video = std::get_if<VideoTalentEntityModel>(&content);
    // Calls the reader only when the content holds a short video. A reader must yield text to
    // match the fallback, hence the to_string calls on the ids below.
    auto fromVideo = [video](auto read) { return video ? read(*video) : notAvailable; };
    put(info, "Conviva.assetName", fromVideo([](const auto& v) { return v.title; }));
    put(info, "Conviva.streamType", false);
    put(info, "content_id", fromVideo([](const auto& v) { return std::to_string(v.id); }));
    put(info, "tv_id", fromVideo([](const auto& v) { return std::to_string(v.author.userID); }));
    put(info, "program_name", fromVideo([](const auto& v) { return v.competition.title; }));
    put(info, "program_type",
        fromVideo([](const auto& v) { return eventValue(v.competition.competitionCategory); }));
    put(info, "content_category", std::string("VoD"));
    put(info, "content_type", std::string("ugc | content"));
    put(info, "tv_name", fromVideo([](const auto& v) { return v.author.displayName; }));
    put(info, "cluster_name", eventValue(linkField(link, &DataLink::clusterName)));
    put(info, "site", fromVideo([](const auto& v) { return v.url; }));
    put(info, "is_premium", std::string("no"));
    put(info, "classification", fromVideo([](const auto& v) { return eventValue(v.competition.genre); }));
}

// Reports the first genre alone. An empty list counts as a missing one, so front() is not reached
// without an element.
std::string firstGenreName(const std::optional<DataLink>& link) {
    std::optional<std::vector<GenreProgramDetailModel>> genres = linkField(link, &DataLink::genre);
    if (!genres || genres->empty()) {
        return notAvailable;
    }
    return eventValue(genres->front().name);
}

void writeCommonTail(ContentInfo& info, const std::optional<DataLink>& link, NPlayerType type) {
    const bool shortVideo = type == NPlayerType::zap;
    put(info, "Conviva.viewerId", conviva::viewerId());
    put(info, "Conviva.applicationName", std::string(conviva::applicationName));
    put(info, "Conviva.streamUrl", eventValue(linkField(link, &DataLink::url)));
    put(info, "is_login", std::string(conviva::isSignedIn() ? "yes" : "no"));
    // For a short video the link's id would replace the video's own content_id, because put
    // overwrites; the same goes for content_type below.
    if (!shortVideo) {
        std::optional<std::int64_t> id = linkField(link, &DataLink::id);
        put(info, "content_id", id ? platform::ServiceValue(*id) : platform::ServiceValue(notAvailable));
    }
    put(info, "app_version", conviva::applicationVersion());
    if (!shortVideo) {
        put(info, "content_type", eventValue(linkField(link, &DataLink::contentType)));
    }
    std::optional<std::int64_t> programId = linkField(link, &DataLink::programId);
    // A missing programme id is sent as "0" rather than "N/A". A present one is sent as text too,
    // unlike content_id, which is an integer.
    put(info, "program_id", programId ? std::to_string(*programId) : std::string("0"));
    put(info, "genre", firstGenreName(link));
    put(info, "screen_mode", std::string("potrait"));
    put(info, "carrier", conviva::carrier());
    put(info, "connection_type", conviva::connectionType());
    put(info, "application_name", std::string(conviva::applicationName));
}

} // namespace

// Starts from an empty dictionary, runs one writer and then the common tail. The switch has no
// default, so a player type added without a case would get the tail's keys alone.
ContentInfo ConvivaManager::makeContentInfo(const ConvivaContent& content,
                                            const std::optional<DataLink>& link, NPlayerType type) {
    ContentInfo info;
    switch (type) {
    case NPlayerType::liveTv:
        writeChannelKeys(info, link);
        break;
    case NPlayerType::catchup:
        writeCatchupKeys(info, link);
        break;
    case NPlayerType::vod:
        writeOnDemandKeys(info, content, link);
        break;
    case NPlayerType::liveEvent:
    case NPlayerType::missedEvent:
        writeEventKeys(info, content, link, type == NPlayerType::liveEvent);
        break;
    case NPlayerType::storyLineUp:
        writeStoryKeys(info, storyLineUpValues(content), link, "story line up");
        break;
    case NPlayerType::story:
        writeStoryKeys(info, storyValues(content), link, "story");
        break;
    case NPlayerType::zap:
        writeShortVideoKeys(info, content, link);
        break;
    case NPlayerType::other:
    case NPlayerType::liveQuiz:
        writeOtherKeys(info, link);
        break;
    }
    writeCommonTail(info, link, type);
    return info;
}

} // namespace orvo
