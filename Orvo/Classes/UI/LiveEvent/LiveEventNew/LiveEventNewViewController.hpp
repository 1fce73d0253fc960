#pragma once

#include "App/Base/BaseViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// A live event's page; it loads the event itself.
class LiveEventNewViewController : public BaseViewController {
public:
    LiveEventNewViewController();

    static std::shared_ptr<LiveEventNewViewController>
    instantiate(std::optional<std::int64_t> selectedEventId, LiveEventType type,
                bool shouldTryOtherApiOnError);

    std::optional<std::int64_t> selectedEventId;
    LiveEventType type = LiveEventType::liveEvent;
    bool shouldTryOtherApiOnError = false;
};

} // namespace orvo
