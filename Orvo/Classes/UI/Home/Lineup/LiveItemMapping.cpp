/*
 * Turns the answer of the live lineup query into LiveTypeData items, whichever of three sources
 * they come from: guide programmes, live events or continue-watching entries. readLivePage picks
 * the source and calls the matching mapper, which replaces absent fields with defaults so that
 * cards need no null checks on them. liveTapEntity later converts a tapped item into the portrait
 * form, so live cards share the portrait cards' routing.
 */
#include "Classes/UI/Home/Lineup/LiveItemMapping.hpp"

#include "Classes/UI/Home/Lineup/LiveSchedule.hpp"
#include "Classes/UI/Home/Lineup/PortraitTap.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace live_mapping {

LiveTypeData fromGuide(const graphql::LiveEpgData& programme, GuideDay day) {
    LiveTypeData item;
    // A programme that does not say whether it is live counts as live, whereas an event without a
    // label does not.
    item.isLive = programme.is_live().value_or(true);
    item.countdown = programme.countdown().value_or(0);
    // The day argument chooses which of the programme's two date fields the card shows; there is
    // no fallback from one to the other.
    item.todayDate = (day == GuideDay::date ? programme.date() : programme.today_date()).value_or("");
    item.id = programme.id().value_or(0);
    item.portraitImage = programme.portrait_image().value_or("");
    item.permalink = programme.permalink().value_or("");
    item.landscapeImage = programme.landscape_image().value_or("");
    item.title = programme.title().value_or("");
    item.start = programme.start().value_or("");
    return item;
}

LiveTypeData fromEvent(const graphql::LiveEventData& event, const live_schedule::StartTexts& starts) {
    LiveTypeData item;
    auto label = event.label().value_or("");
    // Lowercasing makes "LIVE" and "Live" match alike. The unsigned char parameter is needed
    // because std::tolower is undefined for negative char values.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    item.isLive = label == "live";
    item.countdown = event.countdown().value_or(0);
    // One converted start supplies both day and time, so they agree. A missing live_at is
    // converted as 0.
    const auto start = starts(event.live_at().value_or(0));
    item.todayDate = start.day;
    item.start = start.time;
    item.id = event.id().value_or(0);
    item.portraitImage = event.portrait_image().value_or("");
    item.permalink = event.permalink().value_or("");
    item.type = event.event_type().value_or("");
    item.landscapeImage = event.landscape_image().value_or("");
    item.title = event.title().value_or("");
    return item;
}

LiveTypeData fromContinueWatching(const graphql::ContinueWatchingData& watched) {
    LiveTypeData item;
    item.id = watched.id().value_or(0);
    item.portraitImage = watched.portrait_image().value_or("");
    item.permalink = watched.permalink().value_or("");
    item.type = watched.type().value_or("");
    item.landscapeImage = watched.landscape_image().value_or("");
    item.summary = watched.summary().value_or("");
    item.title = watched.title().value_or("");
    item.isContinueWatching = true;
    item.duration = watched.duration().value_or(0);
    item.lastDuration = watched.last_duration().value_or(0);
    return item;
}

} // namespace live_mapping

LineupAnswer<LiveTypeData> readLivePage(const graphql::TypeLandscapeLargeWsQuery::Data& data,
                                        live_mapping::GuideDay day, const std::string& clusterName) {
    const auto contents = data.lineup_contents();
    const auto entries = contents ? contents->data() : std::nullopt;
    // Judged on the raw list, before mapping, so a page whose entries are all skipped still counts
    // as having contents and does not bring in the continue-watching items.
    const bool fromContents = entries && !entries->empty();
    // Made once here and captured by reference, so the events of a page share one converter.
    const live_schedule::StartTexts starts;
    auto answer =
        readLineupBlock<LiveTypeData>(contents, [&](const auto& entry) -> std::optional<LiveTypeData> {
            const auto detail = entry.content_type_detail();
            if (!detail) {
                return std::nullopt;
            }
            // An entry that is a guide programme but lacks its detail data is skipped; it is not
            // tried as an event.
            if (const auto guide = detail->fragments().contentTypeEpg()) {
                if (guide->detail() && guide->detail()->data()) {
                    return live_mapping::fromGuide(guide->detail()->data()->fragments().liveEpgData(), day);
                }
            } else if (const auto event = detail->fragments().contentTypeLiveEvent()) {
                if (event->detail() && event->detail()->data()) {
                    return live_mapping::fromEvent(event->detail()->data()->fragments().liveEventData(),
                                                   starts);
                }
            }
            return std::nullopt;
        });
    const auto watching = data.lineup_continue_watching();
    const auto watched = watching ? watching->data() : std::nullopt;
    // Continue watching fills in only for a contents block that succeeded with no entries: status
    // 0, an empty list and 3 watched entries give 3 items. A failed block stays a failure, with
    // its message.
    if (answer.delivered && !fromContents && watched) {
        for (const auto& entry : *watched) {
            if (entry) {
                answer.items.push_back(
                    live_mapping::fromContinueWatching(entry->fragments().continueWatchingData()));
            }
        }
    }
    // Done after both sources have been added, so continue-watching items carry the cluster name
    // as well.
    for (auto& item : answer.items) {
        item.clusterName = clusterName;
    }
    return answer;
}

LandscapeLargeCollectionCellEntity liveTapEntity(const std::optional<LiveTypeData>& item) {
    if (!item) {
        return portraitTapEntity(std::nullopt);
    }
    // Only the fields set here travel on; the id, live state, start and durations are not passed
    // to the routing.
    PortraitTypeData card;
    card.type = item->type;
    card.title = item->title;
    card.portraitImage = item->portraitImage;
    card.landscapeImage = item->landscapeImage;
    card.summary = item->summary;
    card.permalink = item->permalink;
    card.clusterName = item->clusterName;
    return portraitTapEntity(card);
}

} // namespace orvo
