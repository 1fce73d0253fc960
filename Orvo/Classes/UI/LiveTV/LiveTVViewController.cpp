#include "Classes/UI/LiveTV/LiveTVViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "App/Helpers/AlertHelpers.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <charconv>

namespace orvo {

LiveTVViewController::LiveTVViewController() : BaseViewController("LiveTVViewController") {
    registerTitledScreenNib(nibName(), "Live TV");
}

std::shared_ptr<LiveTVViewController> LiveTVViewController::instantiate(const std::string& selectedTab,
                                                                        bool isFromSubCategory) {
    auto controller = std::make_shared<LiveTVViewController>();
    std::int64_t tab = 0;
    const char* end = selectedTab.data() + selectedTab.size();
    auto [rest, error] = std::from_chars(selectedTab.data(), end, tab);
    if (error == std::errc() && rest == end) {
        controller->liveTvTabSelected = tab;
    }
    controller->isFromSubCategory = isFromSubCategory;
    return controller;
}

void LiveTVViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

void LiveTVViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void LiveTVViewController::showFailure(const std::string& message) {
    showAlert(*this, std::nullopt, message, "OK");
}

} // namespace orvo
