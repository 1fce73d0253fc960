/*
 * Sends the live-TV requests (sticky message, channel link, chat terms, chat line) and turns each
 * answer into a stored state and calls on the view. A request marks its slot in state_ as loading,
 * then hands the network layer a weak reference and the method that takes the answer. That method
 * writes the loaded or failed result first and only then looks for the view, so the state is
 * complete even with no screen left to tell. Channel selection and the filtered schedule go
 * through the same state without a request.
 */
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"

#include "App/Session/SessionService.hpp"
#include "Classes/CustomView/LiveChat/ChatLineAnswer.hpp"
#include "Classes/CustomView/LiveChat/LiveChatTerms.hpp"
#include "Classes/UI/LiveTV/LiveScheduleFilter.hpp"
#include "Core/Network/Deliver.hpp"
#include "platform/foundation/Bundle.hpp"

namespace orvo {

namespace {

constexpr const char* kDefaultStaticContentBase = "https://img.orvo.example";

// Works from the outcome alone, without a presenter, because deliverAfter runs it ahead of the
// weakly held one. An outcome without a model leaves the session as it is.
void endSessionOnExpiredChat(const ApiOutcome<LiveTVNewModel>& outcome) {
    if (const auto* answer = outcome.model(); answer && answer->status.code == kChatSessionExpiredCode) {
        SessionService::sessionExpired();
    }
}

} // namespace

// The setting replaces only the host part and the path is appended as it stands, so a setting
// ending in a slash would give a double slash.
std::string LiveTVPresenter::placeholderAvatarAddress() {
    auto base = platform::Bundle::main().settingString("staticContentBaseURL");
    return base.value_or(kDefaultStaticContentBase) + "/avatar/null";
}

// The number is stored even when it names no channel, while the chat keeps its last value:
// choosing 9 after 2 leaves channel 9 with the chat of channel 2. Callers use the null result to
// stop there.
const LiveTVChannel* LiveTVPresenter::selectChannel(std::int64_t number) {
    const LiveTVChannel* channel = liveTVChannel(number);
    state_.channel = number;
    if (channel) {
        state_.chatChannel = channel->chat;
    }
    return channel;
}

// The new rows replace the earlier schedule, and the view is given the stored rows, not the cached
// list they were filtered from.
void LiveTVPresenter::scheduleLoaded(const std::string& code, const std::vector<ChannelModel>& cached) {
    state_.scheduleCode = code;
    state_.schedule = liveScheduleRows(cached, code);
    if (auto* screen = view()) {
        screen->drawSchedule(code, state_.schedule);
    }
}

void LiveTVPresenter::getStickyMessage(std::int64_t id) {
    state_.sticky = LoadState<StickyModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    providerStickyMessage.request(
        ApiConstant::stickyMessage{id},
        deliver<StickyModel, AnswerReading::decoded>(platform::WeakRef<LiveTVPresenter>(this),
                                                     &LiveTVPresenter::stickyMessageAnswered));
}

// A missing failure is taken to mean that there is a model, which is then read without a null
// test.
void LiveTVPresenter::stickyMessageAnswered(ApiOutcome<StickyModel> outcome) {
    if (const auto* failure = outcome.failure()) {
        state_.sticky = LoadState<StickyModel>::failed(failure->message);
    } else if (const auto* sticky = outcome.model(); sticky->status && sticky->status->code == 0) {
        state_.sticky = LoadState<StickyModel>::loaded(*sticky);
    } else {
        // Reached by a non-zero code and by a missing status block; the latter leaves an empty
        // failure text.
        state_.sticky = LoadState<StickyModel>::failed(sticky->status ? sticky->status->messageClient : "");
    }
    auto* screen = view();
    if (!screen) {
        return;
    }
    // A refused message matches neither branch, so the view hears only that loading has ended; the
    // reason stays in the state.
    if (const auto* failure = outcome.failure()) {
        screen->showFailure(failure->message);
    } else if (const auto* sticky = outcome.model(); sticky->status && sticky->status->code == 0) {
        screen->getStickyMessageSuccess(*sticky);
    }
    screen->finishLoading();
}

void LiveTVPresenter::getTvLink(std::int64_t id) {
    state_.link = LoadState<GetLinkModel>::loading();
    provider.request(LiveTVApi::getTvLink{id},
                     deliver<GetLinkModel, AnswerReading::decoded>(platform::WeakRef<LiveTVPresenter>(this),
                                                                   &LiveTVPresenter::tvLinkAnswered));
}

void LiveTVPresenter::tvLinkAnswered(ApiOutcome<GetLinkModel> outcome) {
    if (const auto* failure = outcome.failure()) {
        state_.link = LoadState<GetLinkModel>::failed(failure->message);
    } else if (const GetLinkModel* answered = outcome.model(); answered->isSuccess()) {
        state_.link = LoadState<GetLinkModel>::loaded(*answered);
    } else if (answered->status) {
        state_.link = LoadState<GetLinkModel>::failed(answered->status->messageClient);
    }
    auto* screen = view();
    if (!screen) {
        return;
    }
    const GetLinkModel* link = outcome.model();
    // The status test has to precede the refusal branch, which reads the code and message through
    // the status.
    if (const auto* failure = outcome.failure()) {
        screen->showFailure(failure->message);
    } else if (!link->status) {
        return; // no status block: nothing to report, not even the end of loading
    } else if (link->isSuccess()) {
        screen->getLinkSuccess(*link);
    } else {
        screen->getLinkFailure(link->status->code, link->status->messageClient);
    }
    screen->finishLoading();
}

void LiveTVPresenter::agreementLiveChat(bool isSign) {
    // Asking and signing share this slot, so signing replaces the last known answer until its own
    // arrives.
    state_.terms = LoadState<bool>::loading();
    askLiveChatTerms(providerStickyMessage, isSign, this);
}

void LiveTVPresenter::agreementAnswered(ApiOutcome<LiveChatAgreementEntity> outcome) {
    const LiveChatTerms terms = readLiveChatTerms(outcome);
    state_.terms = liveChatTermsState(outcome);
    auto* screen = view();
    if (!screen) {
        return;
    }
    // Unsigned terms are still a successful answer, reported as false; only an unknown reading
    // counts as failure.
    if (terms == LiveChatTerms::unknown) {
        screen->agreementLiveChatFailure();
    } else {
        screen->agreementLiveChatSuccess(terms == LiveChatTerms::isSigned);
    }
}

void LiveTVPresenter::sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                               const std::string& user) {
    state_.chatLine = LoadState<bool>::loading();
    LiveTVApi::sendChat line{channelId, msg, avatar.empty() ? placeholderAvatarAddress() : avatar, user};
    // The session ends on code 13 whether or not the screen is still there.
    provider.request(std::move(line), deliverAfter<LiveTVNewModel, AnswerReading::decoded>(
                                          endSessionOnExpiredChat, platform::WeakRef<LiveTVPresenter>(this),
                                          &LiveTVPresenter::chatLineAnswered));
}

// A refusal is stored as a failure with the service's message, never as loaded(false). Code 13
// takes that branch too, after the session has ended.
void LiveTVPresenter::chatLineAnswered(ApiOutcome<LiveTVNewModel> outcome) {
    if (const auto* failure = outcome.failure()) {
        state_.chatLine = LoadState<bool>::failed(failure->message);
    } else if (outcome.model()->status.code != 0) {
        state_.chatLine = LoadState<bool>::failed(outcome.model()->status.messageClient);
    } else {
        state_.chatLine = LoadState<bool>::loaded(true);
    }
    if (auto* screen = view()) {
        tellChatLineAnswer(*screen, outcome);
    }
}

} // namespace orvo
