#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"

namespace orvo {

void LiveEventHomePresenter::loadAllEventLists(std::int64_t page, std::int64_t length) {
    if (!interactor) {
        return;
    }
    interactor->getLiveEvent(page, length);
    interactor->getUpcomingEvent(page, length);
    interactor->getMissedEvent(page, length);
}

void LiveEventHomePresenter::eventsLoaded(LiveEventType list, const LiveEventHomeEntity& entity) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    switch (list) {
    case LiveEventType::liveEvent:
        page->showLiveEvent(entity);
        return;
    case LiveEventType::upcomingEvent:
        page->showUpcomingEvent(entity);
        return;
    case LiveEventType::missedEvent:
        page->showMissedEvent(entity);
        return;
    }
}

void LiveEventHomePresenter::eventsFailed(LiveEventType list, std::int64_t code) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    switch (list) {
    case LiveEventType::liveEvent:
        page->failedLiveEvent(code);
        return;
    case LiveEventType::upcomingEvent:
        page->failedUpcomingEvent(code);
        return;
    case LiveEventType::missedEvent:
        page->failedMissedEvent(code);
        return;
    }
}

} // namespace orvo
