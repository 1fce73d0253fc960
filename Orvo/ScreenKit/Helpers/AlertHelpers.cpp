/*
 * Puts messages over a given screen. Alerts and dialogs are presented through controllers, while
 * toasts and snackbars are plain views added to the screen's view, sized from their text, placed
 * near or at the bottom and removed by a delayed call on the main run loop. Each toast or snackbar
 * call makes its own view and its own timer, so a later message does not cut an earlier one short.
 */
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/IconSnackbar.hpp"

#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Extension/SnackbarStyle.hpp"
#include "ScreenKit/Helpers/SnackbarView.hpp"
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

// Above and below the snackbar's message.
constexpr double kSnackbarPadding = 14;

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
    // Text, font and unlimited line count must be set before measuring, since they decide the
    // height. In a 375-point-wide view the label is 335 wide and its text wraps at 315; a text 34
    // high gives a label 54 high, whose top is 84 above the view's bottom.
    auto size = toast->sizeThatFits({width - 20, 1000});
    double height = size.height + 20;
    toast->setFrame(platform::CGRect{20, bounds.size.height - height - 30, width, height});
    view.addSubview(toast);
    // The timer holds only a weak pointer, so it does not keep the label alive, and it does
    // nothing if the label is already gone.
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
    // A null icon with side 0 selects the overload below, so both kinds of snackbar share one
    // layout.
    showSnackbar(screen, message, nullptr, 0);
}

void showSnackbar(platform::UIViewController& screen, const std::string& message, platform::UIImagePtr icon,
                  double iconSide) {
    auto& view = *screen.view();
    // Worked out before the icon is moved into its image view below, after which the pointer can
    // no longer be tested. Without an icon, iconSide has no effect.
    const double iconWidth = icon ? iconSide : 0;
    auto snackbar = std::make_shared<SnackbarView>();
    snackbar->setAccessibilityIdentifier(kSnackbarIdentifier);
    snackbar->setBackgroundColor(platform::UIColor::black().withAlphaComponent(0.8));
    auto& label = *snackbar->messageLabel();
    label.setText(message);
    label.setTextColor(platform::UIColor::white());
    label.setAccessibilityIdentifier(kSnackbarMessageIdentifier);
    // Has to come before the margins and insets are read, because the measuring below relies on
    // the styled values.
    applySnackbarStyle(*snackbar);
    if (icon) {
        auto image = std::make_shared<platform::UIImageView>(std::move(icon));
        image->setAccessibilityIdentifier(kSnackbarIconIdentifier);
        image->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        snackbar->setIcon(std::move(image), iconSide);
    }
    // Flush with the sides and the bottom, as the style's margins say.
    const auto bounds = view.bounds();
    const auto margins = snackbar->layoutMarginAdditions;
    const double width = bounds.size.width - margins.left - margins.right;
    const auto insets = snackbar->contentInsets;
    const auto messageInsets = snackbar->messageInsets;
    // The message wraps in what is left after margins, insets and icon, so a wider icon can make
    // the text taller.
    const double textWidth =
        width - insets.left - insets.right - messageInsets.left - messageInsets.right - iconWidth;
    // The width is clamped at 0 because insets and icon can add up to more than a narrow view
    // offers.
    const double textHeight = label.sizeThatFits({std::max(0.0, textWidth), 1000}).height;
    // The background reaches under the home indicator; the message stays above it.
    const double clearance = margins.bottom == 0 ? view.safeAreaInsets().bottom : 0;
    // The taller of padded text and icon with 8 points above and below wins. Text 17 high with a
    // 40-point icon gives max(45, 56) = 56, and a clearance of 34 makes it 90.
    const double height = std::max(textHeight + 2 * kSnackbarPadding, iconWidth + 16) + clearance;
    snackbar->setBottomClearance(clearance);
    snackbar->setFrame({margins.left, bounds.size.height - margins.bottom - height, width, height});
    view.addSubview(snackbar);
    snackbar->layoutIfNeeded();
    std::weak_ptr<platform::UIView> shown = snackbar;
    platform::RunLoop::main().asyncAfter(kSnackbarDuration, [shown] {
        if (auto snackbarView = shown.lock()) {
            snackbarView->removeFromSuperview();
        }
    });
}

void showCustomDialog(platform::UIViewController& screen, const std::string& message) {
    CustomDialogViewController::present(screen, message);
}

void showNoDataDialog(platform::UIViewController& screen, const std::string& title,
                      const std::string& description, bool tryAgain) {
    // The flag only picks the dialog's type; title and description are passed on alike in both
    // cases.
    auto dialog = CustomDialogNoDataViewController::create(
        title, description, tryAgain ? NoDataViewType::tryAgain : NoDataViewType::noData);
    CustomDialogNoDataViewController::present(screen, std::move(dialog));
}

} // namespace orvo
