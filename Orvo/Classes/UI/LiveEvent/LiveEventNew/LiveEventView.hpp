#pragma once

#include "Classes/UI/LiveEvent/Model/LiveEventDetailsEntity.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventTabListV3.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// What `LiveEventPresenter` asks of the live-event screen. Of the base view, a failure is the
// chat's send failure (shown in the alert banner) and a sign-in request opens the chat's prompt.
class LiveEventView : public BaseView {
public:
    virtual void setListLoading(bool on) = 0;
    // The three tab lists of an accepted answer.
    virtual void applyTabLists(const LiveEventTabListV3& lists) = 0;
    // A tab-list answer without a status block (code 0) or with a code other than 0.
    virtual void handleTabListFailure(std::int64_t code, const std::string& message) = 0;
    // An accepted stream-link answer (status code 0), also without `data`.
    virtual void handleEventDetails(const LiveEventDetailsEntity& details) = 0;
    // A refused link: its status code and client message; 500 for a failed request or an answer
    // that does not decode.
    virtual void handleLinkFailure(std::int64_t code, const std::string& message) = 0;
    virtual void applyStickyMessage(const StickyModel& sticky) = 0;
    virtual void showLiveChat() = 0;
    virtual void showLiveChatTerms() = 0;
    virtual void hideLiveChat() = 0;
    // The event grid reloads unchanged (a failed tab-list or sticky request).
    virtual void reloadEventGrid() = 0;
    virtual void stopLiveChatLoading() = 0;
    // The service took the chat line: the input field can be emptied.
    virtual void chatSent() = 0;
};

} // namespace orvo
