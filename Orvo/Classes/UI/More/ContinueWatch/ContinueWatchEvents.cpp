/*
 * Reports one opened item as two analytics calls, the click and then the play, with ids sent as
 * decimal text and absent optional texts sent as empty strings.
 */
#include "Classes/UI/More/ContinueWatch/ContinueWatchEvents.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"

#include <string>

namespace orvo {

void logAccountContinueWatchingOpened(const ItemContinueWatchPageModel& item) {
    auto& analytics = AnalyticManager::shared();
    const std::string programId = std::to_string(item.programId);
    const std::string contentId = std::to_string(item.contentId);
    // The two calls take their texts in different orders, and the compiler would not notice a
    // swap.
    analytics.logAccountContinueWatchingContentClicked(programId, item.programTitle, item.contentTitle,
                                                       item.contentType, contentId);
    analytics.logAccountContinueWatchingContentPlay(
        item.contentType, contentId, item.contentTitle, item.programTitle, item.genre.value_or(""),
        item.portraitImage.value_or(""), item.landscapeImage.value_or(""),
        personallist::decimalOrZero(item.lastDuration), personallist::decimalOrZero(item.duration));
}

} // namespace orvo
