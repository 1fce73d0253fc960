/*
 * Shows and hides a busy indicator on a screen's view and blocks touches meanwhile. The view
 * itself holds the state: both public functions find the indicator by the same tag, so they share
 * one, and hiding through either acts on an indicator shown by the other. Calls are not counted,
 * so one hide ends any number of shows.
 */
#include "ScreenKit/Helpers/LoadingHelpers.hpp"

#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>

namespace orvo {

namespace {

// The view's tagged indicator, made (gray style, red, tag 88) when there is none.
std::shared_ptr<platform::UIActivityIndicatorView> taggedIndicator(platform::UIView& view) {
    // Reusing the tagged indicator keeps repeated shows from adding more. A view with this tag but
    // of another class is passed over and a new indicator is made.
    if (auto* tagged = view.viewWithTag(loadingOverlayTag)) {
        if (auto* existing = dynamic_cast<platform::UIActivityIndicatorView*>(tagged)) {
            return std::static_pointer_cast<platform::UIActivityIndicatorView>(existing->shared_from_this());
        }
    }
    auto indicator =
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::gray);
    indicator->setTag(loadingOverlayTag);
    return indicator;
}

void startIndicator(platform::UIView& view,
                    const std::shared_ptr<platform::UIActivityIndicatorView>& indicator) {
    indicator->setColor(platform::UIColor::red());
    indicator->startAnimating();
    indicator->setHidden(false);
    view.addSubview(indicator);
    // Turns off touches for the whole view, not just under the indicator, so even the 44-point
    // strip blocks the screen until a hide call.
    view.setUserInteractionEnabled(false);
}

} // namespace

void showLoading(platform::UIViewController& screen, bool show) {
    auto& view = *screen.view();
    if (show) {
        auto indicator = taggedIndicator(view);
        indicator->setFrame(platform::UIScreen::main().bounds());
        indicator->setBackgroundColor(platform::UIColor::white(0, 0.66));
        startIndicator(view, indicator);
        return;
    }
    if (auto* tagged =
            dynamic_cast<platform::UIActivityIndicatorView*>(view.viewWithTag(loadingOverlayTag))) {
        tagged->stopAnimating();
        tagged->removeFromSuperview();
    }
    // Runs even when no indicator was found, so a hide without a matching show still leaves the
    // view taking touches.
    view.setUserInteractionEnabled(true);
}

void showLoadingIndicator(platform::UIViewController& screen, bool show, bool fullScreen) {
    auto& view = *screen.view();
    if (show) {
        auto indicator = taggedIndicator(view);
        auto screenBounds = platform::UIScreen::main().bounds();
        if (fullScreen) {
            indicator->setFrame(screenBounds);
            indicator->setBackgroundColor(palette::darkGrey);
        } else {
            indicator->setFrame(platform::CGRect{0, 30, screenBounds.size.width, 44});
            // Clears the dark grey that a reused indicator would keep from a full-screen show.
            indicator->setBackgroundColor(std::nullopt);
        }
        startIndicator(view, indicator);
        return;
    }
    if (auto* tagged =
            dynamic_cast<platform::UIActivityIndicatorView*>(view.viewWithTag(loadingOverlayTag))) {
        tagged->stopAnimating();
        auto indicator = std::static_pointer_cast<platform::UIView>(tagged->shared_from_this());
        // The closure shares ownership, so the indicator lives as long as the animation block
        // does. Touches return at once, without waiting for the fade.
        platform::UIView::animate(1.0, [indicator] { indicator->setAlpha(0); });
    }
    view.setUserInteractionEnabled(true);
}

} // namespace orvo
