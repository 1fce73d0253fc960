#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/IconSnackbar.hpp"

#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <algorithm>

namespace orvo {

void showAlert(platform::UIViewController& screen, std::optional<std::string> title,
               const std::string& message, const std::string& buttonTitle,
               platform::UIAlertAction::Handler handler) {
    auto alert =
        platform::UIAlertController::make(std::move(title), message, platform::UIAlertControllerStyle::alert);
    alert->addAction(platform::UIAlertAction::make(buttonTitle, platform::UIAlertActionStyle::defaultStyle,
                                                   std::move(handler)));
    screen.present(alert, true);
}

namespace {

// A dark label with `message` at the bottom of the screen's view for `seconds`.
std::shared_ptr<platform::UILabel> showTransientLabel(platform::UIViewController& screen,
                                                      const std::string& message, const char* identifier,
                                                      double seconds) {
    auto& view = *screen.view();
    auto toast = std::make_shared<platform::UILabel>();
    toast->setText(message);
    toast->setTextColor(platform::UIColor::white());
    toast->setFont(platform::UIFont::systemFont(14));
    toast->setTextAlignment(platform::NSTextAlignment::center);
    toast->setNumberOfLines(0);
    toast->setBackgroundColor(platform::UIColor::black().withAlphaComponent(0.8));
    toast->setAccessibilityIdentifier(identifier);
    auto bounds = view.bounds();
    double width = bounds.size.width - 40;
    auto size = toast->sizeThatFits({width - 20, 1000});
    double height = size.height + 20;
    toast->setFrame(platform::CGRect{20, bounds.size.height - height - 30, width, height});
    view.addSubview(toast);
    std::weak_ptr<platform::UIView> shown = toast;
    platform::RunLoop::main().asyncAfter(seconds, [shown] {
        if (auto toastView = shown.lock()) {
            toastView->removeFromSuperview();
        }
    });
    return toast;
}

} // namespace

void showToast(platform::UIViewController& screen, const std::string& message) {
    showTransientLabel(screen, message, kToastIdentifier, kToastDuration);
}

void showSnackbar(platform::UIViewController& screen, const std::string& message) {
    showTransientLabel(screen, message, kSnackbarIdentifier, kSnackbarDuration);
}

void showSnackbar(platform::UIViewController& screen, const std::string& message, platform::UIImagePtr icon,
                  double iconSide) {
    auto snackbar = showTransientLabel(screen, message, kSnackbarIdentifier, kSnackbarDuration);
    // Room for the icon on both sides keeps the centred text clear of it.
    const platform::CGRect frame = snackbar->frame();
    const double height = std::max(frame.size.height, iconSide + 16);
    snackbar->setFrame(
        {frame.origin.x, frame.origin.y + frame.size.height - height, frame.size.width, height});
    auto image = std::make_shared<platform::UIImageView>(std::move(icon));
    image->setAccessibilityIdentifier(kSnackbarIconIdentifier);
    image->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    image->setFrame({12, (height - iconSide) / 2, iconSide, iconSide});
    snackbar->addSubview(image);
}

void showCustomDialog(platform::UIViewController& screen, const std::string& message) {
    CustomDialogViewController::present(screen, message);
}

void showNoDataDialog(platform::UIViewController& screen, const std::string& title,
                      const std::string& description, bool tryAgain) {
    auto dialog = CustomDialogNoDataViewController::create(
        title, description, tryAgain ? NoDataViewType::tryAgain : NoDataViewType::noData);
    CustomDialogNoDataViewController::present(screen, std::move(dialog));
}

} // namespace orvo
