#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"

#include "App/Session/SessionService.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatAgreementEntity.hpp"
#include "Classes/UI/LiveTV/Model/LiveTVNewModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "platform/foundation/Bundle.hpp"

namespace orvo {

namespace {

constexpr std::int64_t kSessionExpiredCode = 13;
constexpr const char* kDefaultStaticContentBase = "https://img.orvo.example";

} // namespace

std::string LiveTVPresenter::placeholderAvatarAddress() {
    auto base = platform::Bundle::main().settingString("staticContentBaseURL");
    return base.value_or(kDefaultStaticContentBase) + "/avatar/null";
}

void LiveTVPresenter::getStickyMessage(std::int64_t id) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    const platform::WeakRef<LiveTVView> weakView(view());
    providerStickyMessage.request(ApiConstant::stickyMessage{id}, [weakView](
                                                                      const kits::http::Result& result) {
        auto* screen = weakView.get();
        if (!screen) {
            return;
        }
        if (const auto* error = result.error()) {
            screen->showFailure(clientFailure(*error).message);
        } else if (auto sticky = ResponseParser::shared().decode<StickyModel>(*result.response()); !sticky) {
            screen->showFailure(kInternalError);
        } else if (sticky->status && sticky->status->code == 0) {
            screen->getStickyMessageSuccess(*sticky);
        }
        screen->finishLoading();
    });
}

void LiveTVPresenter::getTvLink(std::int64_t id) {
    const platform::WeakRef<LiveTVView> weakView(view());
    provider.request(LiveTVApi::getTvLink{id}, [weakView](const kits::http::Result& result) {
        auto* screen = weakView.get();
        if (!screen) {
            return;
        }
        if (const auto* error = result.error()) {
            screen->showFailure(clientFailure(*error).message);
        } else if (auto link = ResponseParser::shared().decode<GetLinkModel>(*result.response()); !link) {
            screen->showFailure(kInternalError);
        } else if (!link->status) {
            return; // no status block: nothing to report, not even the end of loading
        } else if (link->isSuccess()) {
            screen->getLinkSuccess(*link);
        } else {
            screen->getLinkFailure(link->status->code, link->status->messageClient);
        }
        screen->finishLoading();
    });
}

void LiveTVPresenter::agreementLiveChat(bool isSign) {
    const platform::WeakRef<LiveTVView> weakView(view());
    providerStickyMessage.request(
        ApiConstant::agreementLiveChat{isSign}, [weakView](const kits::http::Result& result) {
            auto* screen = weakView.get();
            if (!screen) {
                return;
            }
            auto agreement =
                result.error() ? std::nullopt
                               : ResponseParser::shared().decode<LiveChatAgreementEntity>(*result.response());
            if (agreement) {
                screen->agreementLiveChatSuccess(agreement->data.isSigned);
            } else {
                screen->agreementLiveChatFailure();
            }
        });
}

void LiveTVPresenter::sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                               const std::string& user) {
    const platform::WeakRef<LiveTVView> weakView(view());
    LiveTVApi::sendChat line{channelId, msg, avatar.empty() ? placeholderAvatarAddress() : avatar, user};
    provider.request(std::move(line), [weakView](const kits::http::Result& result) {
        if (const auto* error = result.error()) {
            if (auto* screen = weakView.get()) {
                screen->showFailure(clientFailure(*error).message);
            }
            return;
        }
        auto answer = ResponseParser::shared().decode<LiveTVNewModel>(*result.response());
        if (answer && answer->status.code == kSessionExpiredCode) {
            // The session has ended whether or not the screen is still there.
            SessionService::sessionExpired();
        }
        auto* screen = weakView.get();
        if (!screen) {
            return;
        }
        if (!answer) {
            screen->showFailure(kInternalError);
        } else if (answer->status.code == kSessionExpiredCode) {
            screen->showSignInRequired();
        } else if (answer->status.code != 0) {
            screen->showFailure(answer->status.messageClient);
        }
    });
}

} // namespace orvo
