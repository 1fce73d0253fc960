#pragma once

#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeState.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventHomeEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class LiveEventHomeInteractorOutputProtocol;

// The live-event home as its presenter sees it. The presenter holds the page weakly.
class LiveEventHomeViewProtocol : public virtual platform::Object {
public:
    virtual ~LiveEventHomeViewProtocol() = default;
    // A list has answered: the page shows the state (the error message, and once the round is
    // over, the grid without its loading signs).
    virtual void draw(const LiveEventHomeState& state) = 0;
};

// The three list requests. The interactor holds the presenter weakly.
class LiveEventHomeInteractorInputProtocol {
public:
    virtual ~LiveEventHomeInteractorInputProtocol() = default;
    std::weak_ptr<LiveEventHomeInteractorOutputProtocol> output;
    // GET v1 /now-playing-event (type "non on air"), /upcoming-event, /past-event with page, length
    // and "appierid".
    virtual void getLiveEvent(std::int64_t page, std::int64_t length) = 0;
    virtual void getUpcomingEvent(std::int64_t page, std::int64_t length) = 0;
    virtual void getMissedEvent(std::int64_t page, std::int64_t length) = 0;
};

// One answer per request, tagged by list, on the main queue.
class LiveEventHomeInteractorOutputProtocol {
public:
    virtual ~LiveEventHomeInteractorOutputProtocol() = default;
    virtual void eventsAnswered(LiveEventType list, ApiOutcome<LiveEventHomeEntity> outcome) = 0;
};

} // namespace orvo
