/*
 * Turns the answers of the three list requests into one state and has the page draw it. A round
 * marks the lists loading and sends the requests; each answer then comes back on its own, in no
 * fixed order, updates its list and triggers a draw.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void LiveEventHomePresenter::loadAllEventLists() {
    // All three are marked before the first request goes out, so the state counts as loading until
    // the last answer. Marking each beside its own request could let an early answer look like the
    // end of the round.
    for (auto* list : {&state_.live, &state_.upcoming, &state_.missed}) {
        list->request = LoadState<std::int64_t>::loading();
    }
    if (!interactor) {
        return;
    }
    interactor->getLiveEvent(state_.page, kPageLength);
    interactor->getUpcomingEvent(state_.page, kPageLength);
    interactor->getMissedEvent(state_.page, kPageLength);
}

void LiveEventHomePresenter::eventsAnswered(LiveEventType list, ApiOutcome<LiveEventHomeEntity> outcome) {
    if (const auto* failure = outcome.failure()) {
        // An undecodable answer is the one failure not logged here; it still marks the list failed
        // below.
        if (failure->kind != ApiFailure::Kind::decode) {
            std::printf("LiveEventHome: %s failed: %s\n", rawValue(list).c_str(), failure->message.c_str());
        }
        failed(list, failure->message);
    } else {
        answered(list, *outcome.model());
    }
    if (auto* page = view.get()) {
        page->draw(state_);
    }
}

void LiveEventHomePresenter::answered(LiveEventType list, const LiveEventHomeEntity& entity) {
    const auto& status = entity.status;
    // The 0 for a missing status is only a filler: the test below checks the status itself first,
    // so it never passes as an accepted code 0.
    const std::int64_t code = status ? status->code : 0;
    if (!status || (code != 0 && code != 1)) {
        failed(list, status ? status->messageClient : std::string());
        return;
    }
    auto& shown = state_.list(list);
    shown.request = LoadState<std::int64_t>::loaded(code);
    shown.code = code;
    shown.title = headerTitle(list);
    if (code == 0) {
        shown.events = entity.data;
        state_.meta = entity.meta;
        state_.failed = false;
    }
}

void LiveEventHomePresenter::failed(LiveEventType list, std::string message) {
    state_.list(list).request = LoadState<std::int64_t>::failed(std::move(message));
    state_.failed = true;
}

} // namespace orvo
