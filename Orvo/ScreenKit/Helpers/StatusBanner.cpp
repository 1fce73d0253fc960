/*
 * Puts a short coloured message at the top of a view and schedules its removal on the main loop.
 * Each call builds its own banner and its own delayed removal, so banners do not affect one
 * another.
 */
#include "ScreenKit/Helpers/StatusBanner.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>

namespace orvo {

using namespace platform;

namespace {

UIColor bannerColor(StatusBannerType type) {
    switch (type) {
    case StatusBannerType::information:
        return UIColor::black().withAlphaComponent(0.5);
    case StatusBannerType::success:
        return UIColor::rgb255(78, 141, 5);
    case StatusBannerType::failed:
        return UIColor::rgb255(143, 0, 0, 0.5);
    }
    // Reached only by a value outside the enumerators; it gets the information colour.
    return UIColor::black().withAlphaComponent(0.5);
}

} // namespace

// Compares with the text rawValue gives each type, so the match is exact: "Success" with a capital
// gives nullopt.
std::optional<StatusBannerType> statusBannerType(std::string_view raw) {
    for (auto type : {StatusBannerType::information, StatusBannerType::success, StatusBannerType::failed}) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

void showStatusBanner(StatusBannerType type, const std::string& message, UIView& view) {
    // The width is the main screen's, not that of `view`.
    double width = UIScreen::main().bounds().size.width;
    auto banner = std::make_shared<UIView>(CGRect{0, 0, width, 30});
    // Margins of 5 points above and below the 20-point label fill the banner's 30; 16 points stay
    // free at each side.
    auto label = std::make_shared<UILabel>(CGRect{16, 5, width - 32, 20});
    label->setFont(UIFont::systemFont(12));
    label->setTextColor(UIColor::white());
    label->setTextAlignment(NSTextAlignment::center);
    label->setText(message);
    banner->addSubview(label);
    banner->setBackgroundColor(bannerColor(type));
    view.addSubview(banner);
    // Held weakly, so the pending removal does not keep a banner alive once its view has let it
    // go.
    std::weak_ptr<UIView> shown = banner;
    RunLoop::main().asyncAfter(kStatusBannerDuration, [shown] {
        if (auto bannerView = shown.lock()) {
            bannerView->removeFromSuperview();
        }
    });
}

} // namespace orvo
