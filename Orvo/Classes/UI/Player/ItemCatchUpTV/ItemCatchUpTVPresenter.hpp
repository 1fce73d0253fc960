#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVView.hpp"
#include "Core/Network/ItemCatchUpTVApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// A channel's schedule of one day and the stream link of one catch-up recording.
class ItemCatchUpTVPresenter : public BasePresenter<ItemCatchUpTVView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ItemCatchUpTVApi> provider;

    // Starts the view's loading, then asks for the day's schedule ("yyyy-MM-dd") of the channel
    // code; the view gets the schedule or the message, then finishLoading. Without a view nothing
    // is sent.
    void getSchedule(const std::string& date, const std::string& channel);
    // Asks for the link, with no loading step first; the view gets the link, the refusal or the
    // failure, then finishLoading.
    void getLink(std::int64_t id);
};

} // namespace orvo
