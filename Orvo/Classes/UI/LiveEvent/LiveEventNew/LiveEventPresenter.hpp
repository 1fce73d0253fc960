#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventState.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventView.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventTabEntityV3.hpp"
#include "Classes/UI/LiveTV/Model/LiveChatAgreementEntity.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/LiveTVApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// Every request of the live-event screen. Answers come on the main queue and are dropped once the
// screen is gone; a stream-link answer is also dropped when a newer link request has been made
// since, so the event picked last is the one that plays. How each request went is kept
// (LiveEventState), also once the screen has gone.
class LiveEventPresenter : public BasePresenter<LiveEventView> {
public:
    using BasePresenter::BasePresenter;

    const LiveEventState& state() const { return state_; }

    NetworkManager<LiveTVApi> provider;
    NetworkManager<ApiConstant> providerMissedEvent;

    // GET v1 sticky-message/{id}: the model whatever its status; a failure reloads the grid.
    void getStickyMessage(std::int64_t id);
    // GET v1 /agreement/live-chat/sign or /status: the chat or its terms; a failure closes the chat.
    void agreementLiveChat(bool isSign);
    // GET v3 /live-event: the three tab lists.
    void getAllTabContent();
    // GET v2 /missed-event/{id}/url and GET v1 /live-event/{id}/url?appierid=….
    void getMissedEventLink(std::int64_t id);
    void getLiveEventLink(std::int64_t id);
    // POST v1 /chat/{channelId}; the line itself comes back through the chat's document listener.
    void sendChat(std::int64_t channelId, const std::string& msg, const std::string& avatar,
                  const std::string& user);

    // The answers, as they come back; each is dropped once the screen is gone. A link answer carries
    // the number of its request.
    void stickyMessageAnswered(ApiOutcome<StickyModel> outcome);
    void agreementAnswered(ApiOutcome<LiveChatAgreementEntity> outcome);
    void tabContentAnswered(ApiOutcome<LiveEventTabEntityV3> outcome);
    void linkAnswered(std::uint64_t request, ApiOutcome<LiveEventDetailsEntity> outcome);
    void chatLineAnswered(ApiOutcome<MyListModel> outcome);

private:
    template <class Target, class Provider> void requestLink(Provider& provider, Target target);

    LiveEventState state_;
};

} // namespace orvo
