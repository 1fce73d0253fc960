#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVInteractor.hpp"

#include "Classes/UI/LiveTV/NewLiveTV/Model/LiveFlagPass.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVChannelTable.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

namespace {

using Output = NewLiveTVInteractorOutputProtocol;

// A link answer read the way both link requests share: a failure's text, or the decoded record.
// `missingStatus` is the text of an answer without a status block (none: drop it silently).
void deliverLink(const std::weak_ptr<Output>& output, const kits::http::Result& result,
                 const std::optional<std::string>& missingStatus,
                 const std::function<void(Output&, const GetLinkModel&)>& success) {
    const auto answer = readDecoded<GetLinkModel>(result);
    const auto receiver = output.lock();
    if (!receiver) {
        return;
    }
    if (const auto* failure = answer.failure()) {
        receiver->requestFailed(failure->message);
        return;
    }
    const auto& link = *answer.model();
    if (!link.status) {
        if (missingStatus) {
            receiver->requestFailed(*missingStatus);
        }
    } else if (link.status->code != 0) {
        receiver->requestFailed(link.status->messageClient);
    } else {
        success(*receiver, link);
    }
}

} // namespace

void NewLiveTVInteractor::getSchedule(int channel) {
    NewLiveTVChannelFlags flags{};
    const auto entry = newLiveTVChannel(channel);
    if (entry) {
        flags[static_cast<std::size_t>(channel - 1)] = true;
    }
    const std::string code = entry ? std::string(entry->code) : std::string();
    provider.request(LiveTVApi::newSchedule{code}, [output = output,
                                                    flags](const kits::http::Result& result) {
        // The schedule's status block is a type of its own, so its code is judged here.
        auto answer = readDecoded<NewLiveTVEntityModel>(result);
        if (const auto* model = answer.model(); model && !model->isMetaNull()) {
            std::printf("NewLiveTV: meta: Wrong type for JSONNull\n");
            answer = ApiFailure{ApiFailure::Kind::decode, kInternalError};
        } else if (model && model->status.code != 0) {
            answer = ApiFailure{ApiFailure::Kind::status, model->status.messageClient, model->status.code};
        }
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (auto* model = answer.model()) {
            receiver->scheduleLoaded(applyLiveFlagPass(std::move(*model)), flags);
        } else {
            receiver->requestFailed(answer.failure()->message);
        }
    });
}

void NewLiveTVInteractor::getLiveLink(int channel) {
    provider.request(LiveTVApi::getTvLink{channel}, [output = output](const kits::http::Result& result) {
        deliverLink(output, result, std::nullopt,
                    [](Output& receiver, const GetLinkModel& link) { receiver.liveLinkSuccess(link); });
    });
}

void NewLiveTVInteractor::getCatchUpLink(std::int64_t id, const std::string& title) {
    providerCatchUp.request(
        ItemCatchUpTVApi::getLink{id}, [output = output, title](const kits::http::Result& result) {
            deliverLink(output, result, std::string(), [title](Output& receiver, const GetLinkModel& link) {
                receiver.catchUpLinkSuccess(link, title);
            });
        });
}

} // namespace orvo
