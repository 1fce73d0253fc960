#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

LiveEventNewViewController::LiveEventNewViewController() : BaseViewController("LiveEventNewViewController") {
    registerTitledScreenNib(nibName(), "Live Event");
}

std::shared_ptr<LiveEventNewViewController>
LiveEventNewViewController::instantiate(std::optional<std::int64_t> selectedEventId, LiveEventType type,
                                        bool shouldTryOtherApiOnError) {
    auto screen = std::make_shared<LiveEventNewViewController>();
    screen->selectedEventId = selectedEventId;
    screen->type = type;
    screen->shouldTryOtherApiOnError = shouldTryOtherApiOnError;
    return screen;
}

} // namespace orvo
