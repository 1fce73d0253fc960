#pragma once

#include "App/Base/BaseViewController.hpp"
#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpProtocol.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVView.hpp"
#include "Core/Network/Models/ItemScheduleModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class LiveTVViewController;

// The live-TV screen's second page: a channel's catch-up schedule.
class ItemCatchUpController : public BaseViewController,
                              public ItemCatchUpTVView,
                              public ItemCatchUpProtocol {
public:
    ItemCatchUpController();

    int index = 0;
    platform::WeakRef<LiveTVViewController> delegate;
    std::shared_ptr<ItemCatchUpTVPresenter> presenter;
    std::optional<std::vector<ItemScheduleModel>> itemScheduleModel;
    std::optional<ItemScheduleModel> selectedCatchup;
    std::string itemCatchUpTypeDelegate = "orvo";
    std::int64_t itemCatchUpChannelId = 1;
    std::optional<std::string> selectedChannelName;

    // Switches the page to a channel without loading anything.
    void setChannel(std::int64_t channelId, const std::optional<std::string>& code,
                    const std::optional<std::string>& name);
    // Plays the row `row` of the schedule.
    void didSelectCatchUp(std::size_t row);

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}
    void getLinkSuccess(const GetLinkModel&) override {}
    void getLinkFailure(std::int64_t, const std::string&) override {}
    void showMessage(const std::string&) override {}
};

} // namespace orvo
