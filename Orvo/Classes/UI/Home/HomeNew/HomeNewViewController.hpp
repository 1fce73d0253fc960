#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HomeNewPresenter;

// Posted with user info "channel" (text) to open that channel on the live-TV tab.
inline constexpr const char* kGoToLiveTV = "GoToLiveTV";

// The home page (also a category's page).
class HomeNewViewController : public platform::UIViewController {
public:
    HomeNewViewController();

    std::shared_ptr<HomeNewPresenter> presenter;
    std::optional<bool> isSubCategory;
    std::optional<std::int64_t> categoryId;
    std::optional<std::string> titleCategory;
    std::optional<bool> isSubCategoryInCategory;

    void viewDidLoad() override;
    // The home page is shown with the pill bar of the pillar container above it.
    void viewWillAppear(bool animated) override;
    // "GoToLiveTV": stores the channel under "selectedChannel" and selects the live-TV tab.
    void goToLiveTV(const platform::Notification& notification);

private:
    platform::ObserverToken goToLiveTVObserver_;
};

} // namespace orvo
