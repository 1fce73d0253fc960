#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"

#include "Classes/CustomView/LiveChat/ChatLineAnswer.hpp"
#include "Classes/CustomView/LiveChat/LiveChatTerms.hpp"
#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/AcceptedStateOf.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

namespace orvo {

namespace {

constexpr std::int64_t kRequestFailedCode = 500;

} // namespace

void LiveEventPresenter::getStickyMessage(std::int64_t id) {
    state_.sticky = LoadState<StickyModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    providerMissedEvent.request(
        ApiConstant::stickyMessage{id},
        deliver<StickyModel, AnswerReading::decoded>(platform::WeakRef<LiveEventPresenter>(this),
                                                     &LiveEventPresenter::stickyMessageAnswered));
}

void LiveEventPresenter::stickyMessageAnswered(ApiOutcome<StickyModel> outcome) {
    state_.sticky = loadStateOf(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    screen->finishLoading();
    if (const auto* sticky = outcome.model()) {
        screen->applyStickyMessage(*sticky);
        return;
    }
    screen->setListLoading(false);
    screen->reloadEventGrid();
}

void LiveEventPresenter::agreementLiveChat(bool isSign) {
    state_.terms = LoadState<bool>::loading();
    askLiveChatTerms(providerMissedEvent, isSign, this);
}

void LiveEventPresenter::agreementAnswered(ApiOutcome<LiveChatAgreementEntity> outcome) {
    const LiveChatTerms terms = readLiveChatTerms(outcome);
    state_.terms = liveChatTermsState(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    if (terms == LiveChatTerms::unknown) {
        screen->hideLiveChat();
        screen->stopLiveChatLoading();
        return;
    }
    screen->stopLiveChatLoading();
    if (terms == LiveChatTerms::isSigned) {
        screen->showLiveChat();
    } else {
        screen->showLiveChatTerms();
    }
}

void LiveEventPresenter::getAllTabContent() {
    state_.tabs = LoadState<LiveEventTabEntityV3>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
        screen->setListLoading(true);
    }
    providerMissedEvent.request(
        ApiConstant::listAllContentLiveEventV3{},
        deliver<LiveEventTabEntityV3, AnswerReading::decoded>(platform::WeakRef<LiveEventPresenter>(this),
                                                              &LiveEventPresenter::tabContentAnswered));
}

void LiveEventPresenter::tabContentAnswered(ApiOutcome<LiveEventTabEntityV3> outcome) {
    state_.tabs = acceptedStateOf(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    screen->finishLoading();
    screen->setListLoading(false);
    const LiveEventTabEntityV3* tabs = outcome.model();
    if (!tabs) {
        screen->reloadEventGrid();
    } else if (tabs->status && tabs->status->code == 0) {
        if (tabs->data) {
            screen->applyTabLists(*tabs->data);
        } else {
            screen->reloadEventGrid();
        }
    } else {
        screen->handleTabListFailure(tabs->status ? tabs->status->code : 0,
                                     tabs->status ? tabs->status->messageClient : std::string());
    }
}

template <class Target, class Provider>
void LiveEventPresenter::requestLink(Provider& provider, Target target) {
    state_.link = LoadState<LiveEventDetailsEntity>::loading();
    if (auto* screen = view()) {
        screen->setListLoading(true);
    }
    provider.request(std::move(target), deliver<LiveEventDetailsEntity, AnswerReading::decoded>(
                                            platform::WeakRef<LiveEventPresenter>(this),
                                            &LiveEventPresenter::linkAnswered, ++state_.linkRequests));
}

void LiveEventPresenter::linkAnswered(std::uint64_t request, ApiOutcome<LiveEventDetailsEntity> outcome) {
    if (request != state_.linkRequests) {
        return;
    }
    state_.link = acceptedStateOf(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    screen->finishLoading();
    screen->setListLoading(false);
    const LiveEventDetailsEntity* details = outcome.model();
    if (const auto* failure = outcome.failure()) {
        screen->handleLinkFailure(kRequestFailedCode, failure->message);
    } else if (details->status && details->status->code == 0) {
        screen->handleEventDetails(*details);
    } else {
        screen->handleLinkFailure(details->status ? details->status->code : 0,
                                  details->status ? details->status->messageClient : std::string());
    }
}

void LiveEventPresenter::getMissedEventLink(std::int64_t id) {
    requestLink(providerMissedEvent, ApiConstant::linkMissedEvent{id});
}

void LiveEventPresenter::getLiveEventLink(std::int64_t id) {
    requestLink(provider, LiveTVApi::getTvLink{id});
}

void LiveEventPresenter::sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                                  const std::string& user) {
    state_.chatLine = LoadState<bool>::loading();
    provider.request(LiveTVApi::sendChat{channelId, msg, avatar, user},
                     deliver<MyListModel, AnswerReading::decoded>(platform::WeakRef<LiveEventPresenter>(this),
                                                                  &LiveEventPresenter::chatLineAnswered));
}

void LiveEventPresenter::chatLineAnswered(ApiOutcome<MyListModel> outcome) {
    const LoadState<MyListModel> line = acceptedStateOf(outcome);
    state_.chatLine = line.value() ? LoadState<bool>::loaded(true) : LoadState<bool>::failed(*line.failure());
    if (auto* screen = view(); screen && tellChatLineAnswer(*screen, outcome)) {
        screen->chatSent();
    }
}

} // namespace orvo
