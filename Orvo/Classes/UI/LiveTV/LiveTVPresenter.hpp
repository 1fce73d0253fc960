#pragma once

#include "Classes/UI/LiveTV/LiveTVChannel.hpp"
#include "Classes/UI/LiveTV/LiveTVState.hpp"
#include "Classes/UI/LiveTV/LiveTVView.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatAgreementEntity.hpp"
#include "Classes/UI/LiveTV/Model/LiveTVNewModel.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/LiveTVApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// The live-TV screen's and live page's requests: the sticky message, a channel's live link, the
// live-chat terms and sending a chat line. Every operation returns at once; the answers reach the
// view on the main queue, and are dropped once the view is gone; how each went is kept
// (LiveTVState) all the same.
class LiveTVPresenter : public BasePresenter<LiveTVView> {
public:
    using BasePresenter::BasePresenter;

    const LiveTVState& state() const { return state_; }

    NetworkManager<LiveTVApi> provider;
    NetworkManager<ApiConstant> providerStickyMessage;

    // The channel the screen opens on, before its view loads.
    void open(std::int64_t channel) { state_.channel = channel; }
    // The screen opens on the catch-up page, asking for the recording `id`.
    void openCatchUp(std::int64_t id) { state_.openedCatchUp = id; }
    // The channel selected: its number, and its chat when the number names a channel. The channel,
    // or none.
    const LiveTVChannel* selectChannel(std::int64_t number);
    // The cached schedule of `code` (start-time order) was read: the rows still on air or to come
    // are kept and drawn (liveScheduleRows).
    void scheduleLoaded(const std::string& code, const std::vector<ChannelModel>& cached);

    // Loading on, then the message (code 0 only), a failure text, and loading off.
    void getStickyMessage(std::int64_t id);
    // No loading step first: the link, its refusal or a failure text, then loading off. An answer
    // without a status block is dropped whole.
    void getTvLink(std::int64_t id);
    // Asks whether the terms are signed (false) or signs them (true).
    void agreementLiveChat(bool isSign);
    // Sends one line; the line itself comes back through the chat's document listener. An empty
    // avatar is sent as the placeholder avatar's address. A refusal with code 13 ends the session.
    void sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                  const std::string& user);

    // The answers, as they come back; each is dropped once the view is gone. A chat line refused with
    // code 13 has ended the session before its answer arrives here.
    void stickyMessageAnswered(ApiOutcome<StickyModel> outcome);
    void tvLinkAnswered(ApiOutcome<GetLinkModel> outcome);
    void agreementAnswered(ApiOutcome<LiveChatAgreementEntity> outcome);
    void chatLineAnswered(ApiOutcome<LiveTVNewModel> outcome);

    // The placeholder avatar: "/avatar/null" on the static-content host (setting
    // "staticContentBaseURL").
    static std::string placeholderAvatarAddress();

private:
    LiveTVState state_;
};

} // namespace orvo
