#pragma once

#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/ScheduleModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// What the catch-up presenter reports besides the loading steps of BaseView.
class ItemCatchUpTVView : public virtual BaseView {
public:
    // A schedule whose status block says code 0. The full-screen player asks only for links and
    // leaves it empty.
    virtual void getScheduleSuccess(const ScheduleModel& schedule) { (void)schedule; }
    // A link whose status block says code 0.
    virtual void getLinkSuccess(const GetLinkModel& link) = 0;
    // A link the service refused: its status code and client message (0 and "" without a status).
    virtual void getLinkFailure(std::int64_t code, const std::string& message) = 0;
    // A transport failure's description, or "Internal Error" for an answer that does not decode.
    virtual void showMessage(const std::string& message) = 0;
};

} // namespace orvo
