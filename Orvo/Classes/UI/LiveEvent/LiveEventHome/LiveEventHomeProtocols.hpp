#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventHomeEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class LiveEventHomeInteractorOutputProtocol;

// What the live-event home shows of its three lists. The presenter holds the page weakly.
class LiveEventHomeViewProtocol : public virtual platform::Object {
public:
    virtual ~LiveEventHomeViewProtocol() = default;
    // A list answered with code 0.
    virtual void showLiveEvent(const LiveEventHomeEntity& entity) = 0;
    virtual void showUpcomingEvent(const LiveEventHomeEntity& entity) = 0;
    virtual void showMissedEvent(const LiveEventHomeEntity& entity) = 0;
    // A list that failed: its status code (0 without a status block, 500 when the request failed or
    // its answer did not decode).
    virtual void failedLiveEvent(std::int64_t code) = 0;
    virtual void failedUpcomingEvent(std::int64_t code) = 0;
    virtual void failedMissedEvent(std::int64_t code) = 0;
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

// One success or one failure per request, tagged by list, on the main queue.
class LiveEventHomeInteractorOutputProtocol {
public:
    virtual ~LiveEventHomeInteractorOutputProtocol() = default;
    virtual void eventsLoaded(LiveEventType list, const LiveEventHomeEntity& entity) = 0;
    virtual void eventsFailed(LiveEventType list, std::int64_t code) = 0;
};

} // namespace orvo
