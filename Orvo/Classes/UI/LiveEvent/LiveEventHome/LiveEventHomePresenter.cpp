#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"

#include <cstdio>

namespace orvo {

void LiveEventHomePresenter::loadAllEventLists() {
    state_.pending = 3;
    if (!interactor) {
        return;
    }
    interactor->getLiveEvent(state_.page, kPageLength);
    interactor->getUpcomingEvent(state_.page, kPageLength);
    interactor->getMissedEvent(state_.page, kPageLength);
}

void LiveEventHomePresenter::eventsAnswered(LiveEventType list, ApiOutcome<LiveEventHomeEntity> outcome) {
    const LiveEventHomeEntity* entity = outcome.model();
    if (const auto* failure = outcome.failure()) {
        if (failure->kind != ApiFailure::Kind::decode) {
            std::printf("LiveEventHome: %s failed: %s\n", rawValue(list).c_str(), failure->message.c_str());
        }
        failed(list, kRequestFailedCode);
    } else if (entity->status && entity->status->code == 0) {
        auto& shown = state_.list(list);
        shown.events = entity->data;
        shown.code = 0;
        shown.title = headerTitle(list);
        state_.meta = entity->meta;
        state_.failed = false;
    } else {
        failed(list, entity->status ? entity->status->code : 0);
    }
    --state_.pending;
    if (auto* page = view.get()) {
        page->draw(state_);
    }
}

void LiveEventHomePresenter::failed(LiveEventType list, std::int64_t code) {
    if (code == 1) {
        auto& shown = state_.list(list);
        shown.title = headerTitle(list);
        shown.code = 1;
    } else {
        state_.failed = true;
    }
}

} // namespace orvo
