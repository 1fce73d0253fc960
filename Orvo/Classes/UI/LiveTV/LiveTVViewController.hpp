#pragma once

#include "App/Base/BaseView.hpp"
#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The live-TV screen with its channel tabs.
class LiveTVViewController : public BaseViewController, public BaseView {
public:
    LiveTVViewController();

    // The live-TV screen from its interface file, opening the channel tab `selectedTab` (decimal
    // text; a text that is not a number selects none).
    static std::shared_ptr<LiveTVViewController> instantiate(const std::string& selectedTab,
                                                             bool isFromSubCategory);

    std::optional<std::int64_t> liveTvTabSelected;
    bool isFromSubCategory = false;
    // A catch-up item to open.
    std::string valueCatchUpDelegate;
    std::optional<std::int64_t> idCatchup;

    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
};

} // namespace orvo
