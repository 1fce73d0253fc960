/*
 * Builds two screens through their own instantiate functions and returns them unpushed, leaving
 * navigation to the caller; the event screen's bottom-bar flag is set here because it has to be in
 * place before the push.
 */
#include "App/Routing/LineupScreens.hpp"

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"

namespace orvo {

std::shared_ptr<platform::UIViewController> makeLiveEventScreen(std::optional<std::int64_t> eventId) {
    auto event = LiveEventNewViewController::instantiate(eventId, LiveEventType::liveEvent, true);
    event->setHidesBottomBarWhenPushed(true);
    return event;
}

std::shared_ptr<platform::UIViewController> makeProgramDetailScreen(std::int64_t programId) {
    return ProgramDetailController::instantiate(programId, TypeAnalytic::home);
}

} // namespace orvo
