#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// The screens a lineup card opens by itself, ready to push: the live-event screen of a live card
// (live events, trying the other lists when the event is not found, bottom bar hidden) and the
// programme page of any other card, as seen from the home page.
std::shared_ptr<platform::UIViewController> makeLiveEventScreen(std::optional<std::int64_t> eventId);
std::shared_ptr<platform::UIViewController> makeProgramDetailScreen(std::int64_t programId);

} // namespace orvo
