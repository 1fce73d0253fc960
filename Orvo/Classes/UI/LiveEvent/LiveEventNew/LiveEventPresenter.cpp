#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPresenter.hpp"

#include "Classes/UI/LiveEvent/Model/LiveEventTabEntityV3.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatAgreementEntity.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>

namespace orvo {

namespace {

constexpr std::int64_t kSessionExpiredCode = 13;
constexpr std::int64_t kRequestFailedCode = 500;

} // namespace

void LiveEventPresenter::getStickyMessage(std::int64_t id) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    const platform::WeakRef<LiveEventView> weakView(view());
    providerMissedEvent.request(ApiConstant::stickyMessage{id}, [weakView](const kits::http::Result& result) {
        auto* screen = weakView.get();
        if (!screen) {
            return;
        }
        screen->finishLoading();
        auto sticky =
            result.error() ? std::nullopt : ResponseParser::shared().decode<StickyModel>(*result.response());
        if (sticky) {
            screen->applyStickyMessage(*sticky);
            return;
        }
        screen->setListLoading(false);
        screen->reloadEventGrid();
    });
}

void LiveEventPresenter::agreementLiveChat(bool isSign) {
    const platform::WeakRef<LiveEventView> weakView(view());
    providerMissedEvent.request(
        ApiConstant::agreementLiveChat{isSign}, [weakView](const kits::http::Result& result) {
            auto* screen = weakView.get();
            if (!screen) {
                return;
            }
            auto agreement =
                result.error() ? std::nullopt
                               : ResponseParser::shared().decode<LiveChatAgreementEntity>(*result.response());
            if (!agreement) {
                screen->hideLiveChat();
                screen->stopLiveChatLoading();
                return;
            }
            screen->stopLiveChatLoading();
            if (agreement->data.isSigned) {
                screen->showLiveChat();
            } else {
                screen->showLiveChatTerms();
            }
        });
}

void LiveEventPresenter::getAllTabContent() {
    if (auto* screen = view()) {
        screen->startLoading();
        screen->setListLoading(true);
    }
    const platform::WeakRef<LiveEventView> weakView(view());
    providerMissedEvent.request(
        ApiConstant::listAllContentLiveEventV3{}, [weakView](const kits::http::Result& result) {
            auto* screen = weakView.get();
            if (!screen) {
                return;
            }
            screen->finishLoading();
            screen->setListLoading(false);
            auto tabs = result.error()
                            ? std::nullopt
                            : ResponseParser::shared().decode<LiveEventTabEntityV3>(*result.response());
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
        });
}

template <class Target, class Provider>
void LiveEventPresenter::requestLink(Provider& provider, Target target) {
    if (auto* screen = view()) {
        screen->setListLoading(true);
    }
    const auto serial = ++*linkRequests_;
    const platform::WeakRef<LiveEventView> weakView(view());
    provider.request(
        std::move(target), [latest = linkRequests_, weakView, serial](const kits::http::Result& result) {
            auto* screen = weakView.get();
            if (!screen || serial != *latest) {
                return;
            }
            screen->finishLoading();
            screen->setListLoading(false);
            if (const auto* error = result.error()) {
                screen->handleLinkFailure(kRequestFailedCode, clientFailure(*error).message);
                return;
            }
            auto details = ResponseParser::shared().decode<LiveEventDetailsEntity>(*result.response());
            if (!details) {
                screen->handleLinkFailure(kRequestFailedCode, kInternalError);
            } else if (details->status && details->status->code == 0) {
                screen->handleEventDetails(*details);
            } else {
                screen->handleLinkFailure(details->status ? details->status->code : 0,
                                          details->status ? details->status->messageClient : std::string());
            }
        });
}

void LiveEventPresenter::getMissedEventLink(std::int64_t id) {
    requestLink(providerMissedEvent, ApiConstant::linkMissedEvent{id});
}

void LiveEventPresenter::getLiveEventLink(std::int64_t id) {
    requestLink(provider, LiveTVApi::getTvLink{id});
}

void LiveEventPresenter::sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                                  const std::string& user) {
    const platform::WeakRef<LiveEventView> weakView(view());
    provider.request(LiveTVApi::sendChat{channelId, msg, avatar, user},
                     [weakView](const kits::http::Result& result) {
                         auto* screen = weakView.get();
                         if (!screen) {
                             return;
                         }
                         if (const auto* error = result.error()) {
                             screen->showFailure(clientFailure(*error).message);
                             return;
                         }
                         auto answer = ResponseParser::shared().decode<MyListModel>(*result.response());
                         if (!answer) {
                             screen->showFailure(kInternalError);
                         } else if (answer->status.code == kSessionExpiredCode) {
                             screen->showSignInRequired();
                         } else if (answer->status.code != 0) {
                             screen->showFailure(answer->status.messageClient);
                         } else {
                             screen->chatSent();
                         }
                     });
}

} // namespace orvo
