#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVPresenter.hpp"

#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVChannelTable.hpp"

namespace orvo {

void NewLiveTVPresenter::loadChannel(const std::string& tabName) {
    const auto entry = newLiveTVChannel(tabName);
    if (!entry || !interactor) {
        return;
    }
    interactor->getSchedule(entry->number);
    if (interactor) {
        interactor->getLiveLink(entry->number);
    }
}

void NewLiveTVPresenter::getCatchUpLink(std::int64_t id, const std::string& title) {
    if (interactor) {
        interactor->getCatchUpLink(id, title);
    }
}

void NewLiveTVPresenter::scheduleLoaded(const NewLiveTVEntityModel& schedule,
                                        NewLiveTVChannelFlags channelFlags) {
    if (auto* page = view.get()) {
        page->showSchedule(schedule, channelFlags);
    }
}

void NewLiveTVPresenter::liveLinkSuccess(const GetLinkModel& link) {
    // A link without data has no stream to play: the player keeps what it plays.
    if (auto* page = view.get(); page && link.data) {
        page->playLink(true, "", link.data->id, link);
    }
}

void NewLiveTVPresenter::catchUpLinkSuccess(const GetLinkModel& link, const std::string& title) {
    if (auto* page = view.get()) {
        page->playLink(false, title, link.data ? link.data->id.value_or(0) : 0, link);
    }
}

void NewLiveTVPresenter::requestFailed(const std::string& message) {
    if (auto* page = view.get()) {
        page->showError(message);
    }
}

} // namespace orvo
