/*
 * Checks the dictionaries that ConvivaManager builds for video playback, for the player and for
 * audio. The video test runs a table over the playback types: each expected dictionary starts from
 * the keys of its type, gains a tail common to the types, and is then adjusted for the row.
 * Results are mostly compared as whole dictionaries, so a surplus key fails as surely as a missing
 * one. The stored profile and the registered stream lengths are shared state that must be set
 * before the manager is called.
 */
#include "ConvivaTestFixture.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "platform/media/MediaConditions.hpp"

namespace analytics_test {
namespace {

using orvo::ContentInfo;
using orvo::ConvivaManager;
using orvo::DataLink;
using orvo::NPlayerType;
using platform::ServiceValue;

// One constant serves as the link's address, as the key under which the test registers a stream
// length and as the reported address. If they differed, the catch-up rows would no longer find
// their 125 seconds.
const std::string streamUrl = "https://stream.orvo.example/vod/ep1.m3u8";

// A link with every field the reports read.
DataLink fullLink() {
    // Similar fields get different values so that a mix-up shows. Live TV must report id 3 and not
    // tvId 2, catch-up takes title "Episode 1", and the on-demand rows take contentName "Episode
    // One".
    DataLink link;
    link.id = 3;
    link.tvId = 2;
    link.channelName = "Kavi HD";
    link.programId = 77;
    link.title = "Episode 1";
    link.contentName = "Episode One";
    link.contentType = "episode";
    link.url = streamUrl;
    link.duration = 1800;
    // Two genres, of which the tail expects just the first, "Drama".
    link.genre = {{1, "Drama", std::nullopt}, {2, "Family", std::nullopt}};
    link.clusterName = "cluster-a";
    return link;
}

// The common tail for the full link (signed in as 42, on Wi-Fi, no SIM), without the keys a short
// video leaves out.
ContentInfo tailFor(bool withLink, bool shortVideo = false) {
    // Without a link most link-based values become "N/A", but "program_id" becomes "0". The
    // program id is a number in the link and text in the report: 77 is expected as "77".
    ContentInfo tail{{"Conviva.viewerId", std::string("42")},
                     {"Conviva.applicationName", std::string("Orvo+ iOS")},
                     {"Conviva.streamUrl", std::string(withLink ? streamUrl : "N/A")},
                     {"is_login", std::string("yes")},
                     {"app_version", std::string("3.0.0")},
                     {"program_id", std::string(withLink ? "77" : "0")},
                     {"genre", std::string(withLink ? "Drama" : "N/A")},
                     {"screen_mode", std::string("potrait")},
                     {"carrier", std::string("N/A")},
                     {"connection_type", std::string("WiFi")},
                     {"application_name", std::string("Orvo+ iOS")}};
    // The short-video rows state these two keys themselves. merged() lets the tail win, so adding
    // them here would replace "901" and "ugc | content" with the link's values or "N/A".
    if (!shortVideo) {
        // The id stays a number when there is a link and is text otherwise. Both branches are
        // wrapped in ServiceValue because a conditional expression needs one common type.
        tail["content_id"] = withLink ? ServiceValue(std::int64_t{3}) : ServiceValue(std::string("N/A"));
        tail["content_type"] = std::string(withLink ? "episode" : "N/A");
    }
    return tail;
}

// On a key present in both, the second dictionary wins. The first is taken by value, so a base
// such as liveTv can be reused by several rows.
ContentInfo merged(ContentInfo typeKeys, const ContentInfo& tail) {
    for (const auto& [key, value] : tail) {
        // A plain insert would keep the existing entry and so reverse which side wins.
        typeKeys.insert_or_assign(key, value);
    }
    return typeKeys;
}

// For keys that must be present with the text "N/A", which differs from a key that must be absent.
ContentInfo na(std::initializer_list<const char*> keys) {
    ContentInfo info;
    for (const char* key : keys) {
        info[key] = std::string("N/A");
    }
    return info;
}

// Same rule as merged(), the later value winning, but used for adjustments. It has to be applied
// outside merged() when it changes a tail key: the channel 7 row sets "content_id" to 7 after the
// tail has put 3 there.
ContentInfo with(ContentInfo base, const ContentInfo& more) {
    return merged(std::move(base), more);
}

// The type selects the report, while content carries the record that type may need. A row can pair
// a type with std::monostate to check what is reported when the record is not there.
struct ContentCase {
    std::string name;
    orvo::ConvivaContent content;
    std::optional<DataLink> link;
    NPlayerType type;
    ContentInfo expected;
};

// The list holds two items, so index 0 finds "Snap one" and index 5 lies past the end. In that
// second case the item's names become "N/A" while the group's program title is still reported.
orvo::AllStoryItemModel storyGroup() {
    orvo::AllStoryItemModel group;
    group.programTitle = "Morning Show";
    orvo::AllStoryItemDetailModel first;
    first.title = "Snap one";
    group.story = std::vector<orvo::AllStoryItemDetailModel>{first, orvo::AllStoryItemDetailModel{}};
    return group;
}

// The report reuses general keys for this record: the author's name goes to "tv_name", the
// author's id to "tv_id", the competition's title to "program_name" and its genre to
// "classification". Both ids are expected as text, "901" and "55". The video's address goes to
// "site", while the stream address still depends on the link.
orvo::VideoTalentEntityModel shortVideo() {
    orvo::VideoTalentEntityModel video;
    video.id = 901;
    video.title = "My dance";
    video.url = "https://cdn.orvo.example/zap/901.mp4";
    video.author.displayName = "Dita";
    video.author.userID = 55;
    video.competition.title = "Dance Off";
    video.competition.genre = "Music";
    return video;
}

// Each expectation is layered: type keys first, then the tail, then the row's own changes. A
// change to a base dictionary therefore reaches every row built on it.
std::vector<ContentCase> contentCases() {
    const auto link = fullLink();
    // Only the id differs from the full link, so this row ties the channel name to the id.
    DataLink channel7 = link;
    channel7.id = 7;
    // No length is registered for this address, so catch-up must report 0 and not fall back to the
    // link's 1800.
    DataLink unknownStream = link;
    unknownStream.url = "https://stream.orvo.example/live/not-loading.m3u8";
    // The space must be encoded for loading, and the length is registered under the encoded form.
    // The reported address keeps the space, so encoding must not leak into the report.
    DataLink spacedUrl = link;
    spacedUrl.url = "https://stream.orvo.example/vod/ep 1.m3u8";
    orvo::ItemProgramDetailModel programme;
    programme.id = 10;
    programme.title = "Big Show";
    orvo::graphql::StoryDetailData story =
        orvo::graphql::StoryDetailData::make({.program_title = "Quiz Night", .title = "Behind the scenes"});

    // The channel name follows the link's id, 3 giving "Pelo", and not channelName, which is "Kavi
    // HD". The length is the link's own 1800, although the stream itself is registered with 125
    // seconds.
    const ContentInfo liveTv =
        with(na({"program_name", "program_type"}), {{"Conviva.assetName", std::string("Pelo")},
                                                    {"Conviva.duration", std::int64_t{1800}},
                                                    {"Conviva.streamType", true},
                                                    {"tv_id", std::int64_t{3}},
                                                    {"tv_name", std::string("Pelo")},
                                                    {"section_page", std::string("live tv")},
                                                    {"content_title", std::string("Pelo")}});
    // Unlike live TV, the channel name comes from channelName and the length from the loaded
    // stream, so 125 is expected in place of 1800.
    const ContentInfo catchup =
        with(na({"tv_id", "program_name", "program_type"}), {{"Conviva.assetName", std::string("Episode 1")},
                                                             {"Conviva.duration", std::int64_t{125}},
                                                             {"Conviva.streamType", false},
                                                             {"tv_name", std::string("Kavi HD")},
                                                             {"section_page", std::string("catchup")},
                                                             {"content_title", std::string("Episode 1")}});
    // Base for on demand, for the quiz video and for the other kind. The on-demand rows then
    // replace the "N/A" in "tv_name" and "section_page".
    const ContentInfo other = with(na({"tv_id", "tv_name", "program_name", "section_page", "program_type"}),
                                   {{"Conviva.assetName", std::string("Episode One")},
                                    {"Conviva.duration", std::int64_t{1800}},
                                    {"Conviva.streamType", false},
                                    {"content_title", std::string("Episode One")}});
    // The asset name and content title are left out on purpose: a live event without details must
    // lack both keys, not carry them as "N/A". Rows with details add them.
    const ContentInfo event = na({"tv_id", "tv_name", "program_name", "program_type"});

    // The length shows which source was used: 1800 is the link's, 125 or 42 the loaded stream's, 0
    // a stream that did not load, and 1 a live TV or catch-up call without a link. The short-video
    // rows expect no length key at all.
    return {
        {"live TV, channel 3", std::monostate{}, link, NPlayerType::liveTv, merged(liveTv, tailFor(true))},
        {"live TV, channel 7 counts as the first", std::monostate{}, channel7, NPlayerType::liveTv,
         with(merged(liveTv, tailFor(true)), {{"Conviva.assetName", std::string("Orvo")},
                                              {"tv_name", std::string("Orvo")},
                                              {"content_title", std::string("Orvo")},
                                              {"tv_id", std::int64_t{7}},
                                              {"content_id", std::int64_t{7}}})},
        {"live TV without a link", std::monostate{}, std::nullopt, NPlayerType::liveTv,
         with(merged(liveTv, tailFor(false)), {{"Conviva.assetName", std::string("Orvo")},
                                               {"tv_name", std::string("Orvo")},
                                               {"content_title", std::string("Orvo")},
                                               {"tv_id", std::string("N/A")},
                                               {"Conviva.duration", std::int64_t{1}}})},
        {"catch-up: the stream's length in seconds", std::monostate{}, link, NPlayerType::catchup,
         merged(catchup, tailFor(true))},
        {"catch-up of a stream that does not load", std::monostate{}, unknownStream, NPlayerType::catchup,
         with(merged(catchup, tailFor(true)),
              {{"Conviva.duration", std::int64_t{0}}, {"Conviva.streamUrl", *unknownStream.url}})},
        {"catch-up: the address is percent-encoded before loading", std::monostate{}, spacedUrl,
         NPlayerType::catchup,
         with(merged(catchup, tailFor(true)),
              {{"Conviva.duration", std::int64_t{42}}, {"Conviva.streamUrl", *spacedUrl.url}})},
        {"catch-up without a link", std::monostate{}, std::nullopt, NPlayerType::catchup,
         with(merged(catchup, tailFor(false)), {{"Conviva.assetName", std::string("N/A")},
                                                {"content_title", std::string("N/A")},
                                                {"tv_name", std::string("N/A")},
                                                {"Conviva.duration", std::int64_t{1}}})},
        {"on demand with its programme", programme, link, NPlayerType::vod,
         with(merged(other, tailFor(true)), {{"tv_name", std::string("Kavi")},
                                             {"section_page", std::string("vod")},
                                             {"program_name", std::string("Big Show")},
                                             {"program_type", std::string("N/A")}})},
        {"on demand without a programme", std::monostate{}, link, NPlayerType::vod,
         with(merged(other, tailFor(true)),
              {{"tv_name", std::string("Kavi")}, {"section_page", std::string("vod")}})},
        {"another kind", std::monostate{}, link, NPlayerType::other, merged(other, tailFor(true))},
        {"a quiz video", std::monostate{}, link, NPlayerType::liveQuiz, merged(other, tailFor(true))},
        {"live event", orvo::LiveEventDetailsData{.assetsName = "Final Night"}, link, NPlayerType::liveEvent,
         with(merged(event, tailFor(true)), {{"Conviva.assetName", std::string("Final Night")},
                                             {"Conviva.duration", std::int64_t{1800}},
                                             {"Conviva.streamType", true},
                                             {"section_page", std::string("live event")},
                                             {"content_title", std::string("Final Night")}})},
        {"live event without details: no name keys", std::monostate{}, link, NPlayerType::liveEvent,
         with(merged(event, tailFor(true)), {{"Conviva.duration", std::int64_t{1800}},
                                             {"Conviva.streamType", true},
                                             {"section_page", std::string("live event")}})},
        {"missed event", orvo::LiveEventDetailsData{.assetsName = "Final Night"}, link,
         NPlayerType::missedEvent,
         with(merged(event, tailFor(true)), {{"Conviva.assetName", std::string("Final Night")},
                                             {"Conviva.duration", std::int64_t{125}},
                                             {"Conviva.streamType", false},
                                             {"section_page", std::string("missed event")},
                                             {"content_title", std::string("Final Night")}})},
        {"story line-up", orvo::StoryLineUpContent{storyGroup(), 0}, link, NPlayerType::storyLineUp,
         with(merged(na({"tv_id", "tv_name", "program_type"}), tailFor(true)),
              {{"Conviva.assetName", std::string("Snap one")},
               {"Conviva.duration", std::int64_t{125}},
               {"Conviva.streamType", false},
               {"program_name", std::string("Morning Show")},
               {"section_page", std::string("story line up")},
               {"content_title", std::string("Snap one")}})},
        {"story line-up, index past the list", orvo::StoryLineUpContent{storyGroup(), 5}, link,
         NPlayerType::storyLineUp,
         with(merged(na({"tv_id", "tv_name", "program_type", "Conviva.assetName", "content_title"}),
                     tailFor(true)),
              {{"Conviva.duration", std::int64_t{125}},
               {"Conviva.streamType", false},
               {"program_name", std::string("Morning Show")},
               {"section_page", std::string("story line up")}})},
        {"story", orvo::StoryContent{story, 0}, link, NPlayerType::story,
         with(merged(na({"tv_id", "tv_name", "program_type"}), tailFor(true)),
              {{"Conviva.assetName", std::string("Behind the scenes")},
               {"Conviva.duration", std::int64_t{125}},
               {"Conviva.streamType", false},
               {"program_name", std::string("Quiz Night")},
               {"section_page", std::string("story")},
               {"content_title", std::string("Behind the scenes")}})},
        {"short video without a link", shortVideo(), std::nullopt, NPlayerType::zap,
         merged(ContentInfo{{"Conviva.assetName", std::string("My dance")},
                            {"Conviva.streamType", false},
                            {"content_id", std::string("901")},
                            {"tv_id", std::string("55")},
                            {"program_name", std::string("Dance Off")},
                            {"program_type", std::string("N/A")},
                            {"content_category", std::string("VoD")},
                            {"content_type", std::string("ugc | content")},
                            {"tv_name", std::string("Dita")},
                            {"cluster_name", std::string("N/A")},
                            {"site", std::string("https://cdn.orvo.example/zap/901.mp4")},
                            {"is_premium", std::string("no")},
                            {"classification", std::string("Music")}},
                tailFor(false, true))},
        {"short video: another record gives N/A", std::monostate{}, link, NPlayerType::zap,
         merged(with(na({"Conviva.assetName", "content_id", "tv_id", "program_name", "program_type",
                         "tv_name", "site", "classification"}),
                     {{"Conviva.streamType", false},
                      {"content_category", std::string("VoD")},
                      {"content_type", std::string("ugc | content")},
                      {"cluster_name", std::string("cluster-a")},
                      {"is_premium", std::string("no")}}),
                tailFor(true, true))},
    };
}

// The profile and both stream lengths are set before the loop, because the rows expect viewer "42"
// and lengths read from the streams.
TEST_F(ConvivaTest, ContentInfoPerPlaybackType) {
    storeProfile(42);
    // A CMTime is a value over a timescale, so 125 * 90000 over 90000 is 125 seconds. Reporting
    // the raw value would give 11250000.
    platform::MediaConditions::current().setAssetDuration(streamUrl,
                                                          platform::CMTime::make(125 * 90000, 90000));
    // 42000 over 1000 is 42 seconds. The timescale differs from the one above, so a conversion
    // tied to a single scale would fail one of the two rows.
    platform::MediaConditions::current().setAssetDuration("https://stream.orvo.example/vod/ep%201.m3u8",
                                                          platform::CMTime::make(42000, 1000));
    for (const auto& row : contentCases()) {
        // Adds the row's name to a failure message, since all rows share one assertion.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConvivaManager::makeContentInfo(row.content, row.link, row.type), row.expected);
    }
}

TEST_F(ConvivaTest, SignedOutViewerIsTheDevice) {
    // The case without a profile must run first: the loop does not remove the profile stored in
    // the second pass, so the reverse order would test a stored profile twice.
    for (bool withProfileWithoutData : {false, true}) {
        SCOPED_TRACE(withProfileWithoutData ? "profile without data" : "no profile");
        if (withProfileWithoutData) {
            // Stores a profile that has no data block. Its mere presence must not count as being
            // signed in.
            storeProfile(std::nullopt);
        }
        ContentInfo info = ConvivaManager::makeContentInfo(std::monostate{}, fullLink(), NPlayerType::vod);
        EXPECT_EQ(info.at("Conviva.viewerId"), ServiceValue(deviceId()));
        // The two reports word the login state differently: "yes" or "no" for video, "true" or
        // "false" for audio.
        EXPECT_EQ(info.at("is_login"), ServiceValue(std::string("no")));
        ContentInfo audio = ConvivaManager::makeAudioContentInfo({});
        EXPECT_EQ(audio.at("is_login"), ServiceValue(std::string("false")));
    }
}

struct PlayerCase {
    std::string name;
    // No value means that the service sent no tag list. Inside a list, a tag may still lack its
    // key or its value.
    std::optional<std::vector<orvo::ConvivaParams>> parameters;
    std::optional<std::string> clusterName;
    ContentInfo changes; // keys beyond the fixed ones, or fixed ones with another value
    // Keys that must not appear in the result. They are removed from the expectation, and the
    // whole-dictionary comparison then rejects them if the manager adds them.
    std::vector<std::string> absent;
};

TEST_F(ConvivaTest, PlayerContentInfoFromServiceTags) {
    storeProfile(42);
    // Expected whatever the tags say. The stream type is not among these keys, because it appears
    // only when a tag settles it.
    const ContentInfo fixed{{"cluster_name", std::string("N/A")},
                            {"Conviva.viewerId", std::string("42")},
                            {"Conviva.applicationName", std::string("Orvo+ iOS")},
                            {"carrier", std::string("N/A")},
                            {"connection_type", std::string("WiFi")},
                            {"screen_mode", std::string("potrait")},
                            {"application_name", std::string("Orvo+ iOS")},
                            {"app_version", std::string("3.0.0")}};
    using P = orvo::ConvivaParams;
    // Tags apply in order and the last one decides: "true" followed by "yes" leaves no stream
    // type, and a tag without a value removes an earlier one. Fixed keys are stronger than tags,
    // so "carrier" stays "N/A" despite "Fake", and a tag without a key is dropped. A cluster name
    // of blanks counts as none, but " A " keeps its spaces.
    const std::vector<PlayerCase> cases{
        {"no tags", std::nullopt, std::nullopt, {}, {"Conviva.streamType"}},
        {"live",
         std::vector<P>{{"Conviva.isLive", "true"}},
         std::nullopt,
         {{"Conviva.streamType", true}},
         {}},
        {"on demand",
         std::vector<P>{{"Conviva.isLive", "false"}},
         std::nullopt,
         {{"Conviva.streamType", false}},
         {}},
        {"no value counts as on demand",
         std::vector<P>{{"Conviva.isLive", std::nullopt}},
         std::nullopt,
         {{"Conviva.streamType", false}},
         {}},
        {"another value leaves the type out",
         std::vector<P>{{"Conviva.isLive", "true"}, {"Conviva.isLive", "yes"}},
         std::nullopt,
         {},
         {"Conviva.streamType"}},
        {"tags are copied, fixed keys win",
         std::vector<P>{{"c3.cm.id", "abc"}, {"carrier", "Fake"}, {std::nullopt, "lost"}},
         std::nullopt,
         {{"c3.cm.id", std::string("abc")}},
         {}},
        {"a tag without a value removes an earlier one",
         std::vector<P>{{"c3.cm.id", "abc"}, {"c3.cm.id", std::nullopt}},
         std::nullopt,
         {},
         {"c3.cm.id"}},
        {"blank cluster name", std::nullopt, "   ", {}, {}},
        {"cluster name kept as given", std::nullopt, " A ", {{"cluster_name", std::string(" A ")}}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The row's changes go over the fixed keys, so " A " replaces the "N/A" cluster name.
        ContentInfo expected = with(fixed, row.changes);
        for (const auto& key : row.absent) {
            expected.erase(key);
        }
        EXPECT_EQ(ConvivaManager::makePlayerContentInfo(row.parameters, row.clusterName), expected);
    }
}

// Two records that differ in few fields show how the audio type steers the report, and an empty
// record shows a fallback.
TEST_F(ConvivaTest, AudioContentInfo) {
    storeProfile(42);
    orvo::RadioPlayerEntityModel radio;
    radio.audioURL = "https://radio.orvo.example/live.aac";
    radio.author = "Orvo FM";
    radio.title = "Morning Drive";
    // This type makes the stream live: category "Live", stream type true, and a program name
    // joined from title and author as "Morning Drive - Orvo FM".
    radio.audioType = "Radio";
    radio.audioPublisherName = "Orvo Radio";
    radio.genre = "Pop";
    radio.audioId = 12;
    radio.audioProgramId = 34;

    // A copy, so whatever is not changed below, such as the address, the ids and the title, is
    // expected to come out the same for both records.
    orvo::RadioPlayerEntityModel podcast = radio;
    // Any difference in category, stream type and program name comes from this field: "AOD",
    // false, and the title alone without the author.
    podcast.audioType = "podcast";
    podcast.contentType = "";
    podcast.genre = "";
    // Without a publisher the asset name falls back to the author.
    podcast.audioPublisherName = std::nullopt;

    // Keys that both records must share. The ids are set as numbers and expected as text, and the
    // address appears under both "site" and the stream address. There is no viewer id here, so the
    // comparison would fail if the audio report carried one.
    const ContentInfo common{{"app_version", std::string("3.0.0")},
                             {"application_name", std::string("Orvo+ iOS")},
                             {"audio_content_id", std::string("12")},
                             {"audio_program_id", std::string("34")},
                             {"carrier", std::string("N/A")},
                             {"connection_type", std::string("WiFi")},
                             {"content_type", std::string("audio")},
                             {"site", std::string("https://radio.orvo.example/live.aac")},
                             {"Conviva.streamUrl", std::string("https://radio.orvo.example/live.aac")},
                             {"Conviva.applicationName", std::string("Orvo+ iOS")},
                             {"Conviva.assetName", std::string("Orvo FM")},
                             {"is_login", std::string("true")}};
    EXPECT_EQ(ConvivaManager::makeAudioContentInfo(radio),
              with(common, {{"audio_content_category", std::string("Live")},
                            {"audio_content_type", std::string("")},
                            {"audio_program_name", std::string("Morning Drive - Orvo FM")},
                            {"audio_asset_name", std::string("Orvo Radio")},
                            {"audio_channel", std::string("Orvo FM")},
                            {"genre", std::string("Pop")},
                            {"Conviva.streamType", true}}));
    EXPECT_EQ(ConvivaManager::makeAudioContentInfo(podcast),
              with(common, {{"audio_content_category", std::string("AOD")},
                            {"audio_content_type", std::string("N/A")},
                            {"audio_program_name", std::string("Morning Drive")},
                            {"audio_asset_name", std::string("Orvo FM")},
                            {"audio_channel", std::string("")},
                            {"genre", std::string("N/A")},
                            {"Conviva.streamType", false}}));
    // With neither title nor author set, the program name must be "N/A" and not a bare separator.
    EXPECT_EQ(ConvivaManager::makeAudioContentInfo({}).at("audio_program_name"),
              ServiceValue(std::string("N/A")));
}

} // namespace
} // namespace analytics_test
