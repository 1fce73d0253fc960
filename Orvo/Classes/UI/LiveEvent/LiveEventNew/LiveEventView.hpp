#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventGrid.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventPlaybackError.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventTab.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventDetailsEntity.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What `LiveEventPresenter` tells the live-event screen to draw. Of the base view, a failure is the
// chat's send failure (shown in the alert banner) and a sign-in request opens the chat's prompt.
class LiveEventView : public BaseView {
public:
    virtual void setListLoading(bool on) = 0;
    // The tab bar: its tabs in order and the one selected (none when no tab has the event's list).
    virtual void drawTabs(const std::vector<LiveEventTab>& tabs, std::optional<std::size_t> selected) = 0;
    // The grid, or its empty state when the grid has failed.
    virtual void drawGrid(const LiveEventGrid& grid) = 0;
    // An event with a stream address, of the list `type`: its title and status shown, its stream
    // checked and played.
    virtual void playEvent(const LiveEventDetailsEntity& details, LiveEventType type) = 0;
    // The player gives way to an error; `message` is the service's for a refused region.
    virtual void drawPlaybackError(LiveEventPlaybackError error, const std::string& message) = 0;
    // The player's next and previous buttons.
    virtual void drawNextPrevious(bool next, bool previous) = 0;
    // Details of a new event arrived: what belonged to the last one (its sticky message) ends.
    virtual void eventChanged() = 0;
    // The chat bar of `channel` (shown when the channel has lines); an empty channel hides it.
    virtual void drawChatBar(const std::string& channel) = 0;
    virtual void applyStickyMessage(const StickyModel& sticky) = 0;
    virtual void showLiveChat() = 0;
    virtual void showLiveChatTerms() = 0;
    virtual void hideLiveChat() = 0;
    virtual void stopLiveChatLoading() = 0;
    // The service took the chat line: the input field can be emptied.
    virtual void chatSent() = 0;
};

} // namespace orvo
