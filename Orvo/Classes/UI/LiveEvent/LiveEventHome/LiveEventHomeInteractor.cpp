#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>
#include <optional>

namespace orvo {

template <class Target> void LiveEventHomeInteractor::send(Target target, LiveEventType list) {
    provider.request(std::move(target), [weakOutput = output, list](const kits::http::Result& result) {
        std::optional<LiveEventHomeEntity> entity;
        if (const auto* error = result.error()) {
            std::printf("LiveEventHome: %s failed: %s\n", rawValue(list).c_str(),
                        clientFailure(*error).message.c_str());
        } else {
            entity = ResponseParser::shared().decode<LiveEventHomeEntity>(*result.response());
        }
        const auto receiver = weakOutput.lock();
        if (!receiver) {
            return;
        }
        if (!entity) {
            receiver->eventsFailed(list, kRequestFailedCode);
        } else if (entity->status && entity->status->code == 0) {
            receiver->eventsLoaded(list, *entity);
        } else {
            receiver->eventsFailed(list, entity->status ? entity->status->code : 0);
        }
    });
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
