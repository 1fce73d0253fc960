#pragma once

#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVState.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ItemCatchUpTVApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A channel's schedule of one day and the stream link of one catch-up recording.
class ItemCatchUpTVPresenter : public BasePresenter<ItemCatchUpTVView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ItemCatchUpTVApi> provider;

    const ItemCatchUpTVState& state() const { return state_; }

    // Starts the view's loading, then asks for the day's schedule ("yyyy-MM-dd") of the channel
    // code; the view gets the schedule or the message, then finishLoading. Without a view nothing
    // is sent.
    void getSchedule(const std::string& date, const std::string& channel);
    // Asks for the link, with no loading step first; the view gets the link, the refusal or the
    // failure, then finishLoading.
    void getLink(std::int64_t id);

    void scheduleAnswered(ApiOutcome<ScheduleModel> outcome);
    // The link as decoded: a status other than success is a refusal with its code and message.
    void linkAnswered(ApiOutcome<GetLinkModel> outcome);

private:
    ItemCatchUpTVState state_;
};

} // namespace orvo
