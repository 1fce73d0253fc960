/*
 * Requests the live, upcoming and missed event lists by page and length, and has each answer
 * delivered to `output`.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"

#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

// The list's type travels with the callback, so the single method `eventsAnswered` can tell the
// three lists apart, whatever order their answers arrive in.
template <class Target> void LiveEventHomeInteractor::send(Target target, LiveEventType list) {
    provider.request(std::move(target),
                     deliver<LiveEventHomeEntity, AnswerReading::decoded>(
                         output, &LiveEventHomeInteractorOutputProtocol::eventsAnswered, list));
}

void LiveEventHomeInteractor::getLiveEvent(std::int64_t page, std::int64_t length) {
    send(ApiConstant::listLiveEvent{page, length}, LiveEventType::liveEvent);
}

void LiveEventHomeInteractor::getUpcomingEvent(std::int64_t page, std::int64_t length) {
    send(ApiConstant::listUpcomingEvent{page, length}, LiveEventType::upcomingEvent);
}

void LiveEventHomeInteractor::getMissedEvent(std::int64_t page, std::int64_t length) {
    send(ApiConstant::listMissedEvent{page, length}, LiveEventType::missedEvent);
}

} // namespace orvo
