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

// The live-event screen's requests and what their answers mean: which link is asked for (and the
// one fallback to the missed event's), which tabs the lists give and which is selected, what the
// grid shows, the event's place in it for next and previous, and the chat's channel. It keeps
// LiveEventState and tells the screen what to draw. Answers come on the main queue and are dropped
// once the screen is gone; a stream-link answer is also dropped when a newer link request has been
// made since, so the event picked last is the one that plays.
class LiveEventPresenter : public BasePresenter<LiveEventView> {
public:
    using BasePresenter::BasePresenter;

    const LiveEventState& state() const { return state_; }

    // The opener's inputs, before the view loads.
    void open(LiveEventInput input);
    // The tabs the opener expects (the answered lists decide in the end).
    void expectTabs(bool live, bool upcoming, bool missed);
    // The first link request: the opener's event, as a missed event's or a live one's.
    void start();

    // What the screen's taps ask for. A grid position or a next / previous step outside the grid
    // asks for nothing.
    void selectTab(int tag);
    void selectEvent(std::int64_t index);
    void playNext();
    void playPrevious();
    // The stream of the event playing has started: a missed event's next and previous are set.
    void streamStarted();
    // The share sheet's text: the tab's label, " - ", the event's title (or "N/A"), a line break and
    // the event's share link in the tab's list (empty when it is not there).
    std::string shareText() const;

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
    void requestLinkOf(std::optional<std::int64_t> id);
    void askTabListsOnce();
    void applyTabLists(const LiveEventTabListV3& lists);
    void eventAnswered(LiveEventView& screen, const LiveEventDetailsEntity& details);
    void linkRefused(LiveEventView& screen, std::int64_t code, const std::string& message);
    void updateNextPrevious();

    NetworkManager<LiveTVApi> provider_;
    NetworkManager<ApiConstant> providerMissedEvent_;
    LiveEventState state_;
};

} // namespace orvo
