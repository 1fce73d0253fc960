#pragma once

#include "Core/Network/Models/ChannelModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// What the live-TV presenter reports besides the loading steps of BaseView. Every conformer answers
// the five answers' events; one with nothing to do for an event leaves it empty. Only the live-TV
// screen draws a schedule.
class LiveTVView : public virtual BaseView {
public:
    // A link answer whose status block says code 0.
    virtual void getLinkSuccess(const GetLinkModel& link) = 0;
    // A sticky message whose status block says code 0.
    virtual void getStickyMessageSuccess(const StickyModel& sticky) = 0;
    // A link the service refused: its status code and client message.
    virtual void getLinkFailure(std::int64_t code, const std::string& message) = 0;
    // The terms request failed or its answer did not decode.
    virtual void agreementLiveChatFailure() = 0;
    // Whether the user has signed the live-chat terms.
    virtual void agreementLiveChatSuccess(bool isSigned) = 0;
    // The rows of the schedule `code` to list: the programme on air and those still to come.
    virtual void drawSchedule(const std::string& /*code*/, const std::vector<ChannelModel>& /*rows*/) {}
};

} // namespace orvo
