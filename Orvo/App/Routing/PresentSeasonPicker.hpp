#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvo {

// Presents the season picker of a programme over `screen` (over the full screen, cross-dissolving).
// After a pick, stored under "selectedSeason", `chosen` runs while the caller keeps the returned
// listener.
std::shared_ptr<void> presentSeasonPicker(platform::UIViewController& screen, std::int64_t programId,
                                          TypeAnalytic typeAnalytic, const std::string& programName,
                                          std::function<void()> chosen);

} // namespace orvo
