#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LiveSchedule.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/ContinueWatchingData.hpp"
#include "GraphQL/Fragments/LiveEpgData.hpp"
#include "GraphQL/Fragments/LiveEventData.hpp"
#include "GraphQL/Operations/TypeLandscapeLargeWsQuery.hpp"

#include <optional>
#include <string>

namespace orvo {

namespace live_mapping {

// Which field of a guide programme holds its day: the large cards read "date", the small ones
// "today_date".
enum class GuideDay { date, todayDate };

LiveTypeData fromGuide(const graphql::LiveEpgData& programme, GuideDay day);
// `starts` turns the event's start into its day and time (one for a whole page).
LiveTypeData fromEvent(const graphql::LiveEventData& event,
                       const live_schedule::StartTexts& starts = live_schedule::StartTexts());
LiveTypeData fromContinueWatching(const graphql::ContinueWatchingData& item);

} // namespace live_mapping

// A page of a live-TV lineup: the lineup's guide programmes and live events when it has any
// content entry, else the viewer's continue-watching items. Status and meta are those of
// lineup_contents; a page whose entries are all of other kinds is delivered empty.
LineupAnswer<LiveTypeData> readLivePage(const graphql::TypeLandscapeLargeWsQuery::Data& data,
                                        live_mapping::GuideDay day, const std::string& clusterName);

// The tapped entity of a live card: it opens by the item's permalink and carries the item's own
// type, titles, pictures and summary.
LandscapeLargeCollectionCellEntity liveTapEntity(const std::optional<LiveTypeData>& item);

} // namespace orvo
