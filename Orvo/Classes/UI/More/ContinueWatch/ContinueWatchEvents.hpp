#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ItemContinueWatchPageModel.hpp"

namespace orvo {

// The two account events of opening a continue-watching item, from the strip or the list:
// "account_continue_watching_content_clicked" and "account_continue_watching_content_play"
// (durations in decimal, 0 when absent).
void logAccountContinueWatchingOpened(const ItemContinueWatchPageModel& item);

} // namespace orvo
