/*
 * Holds two independent static helpers: one puts a gradient layer at the bottom of a view's layer
 * stack, the other compares an address with the product's home page.
 */
#include "ScreenKit/Helpers/GlobalController.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/CAGradientLayer.hpp"

#include <string>

namespace orvo {

void GlobalController::setGradientBackground(platform::UIView& view, std::vector<platform::UIColor> colors,
                                             platform::CGFloat cornerRadius) {
    auto gradient = platform::CAGradientLayer::make();
    // Taken from the bounds at the time of the call, so a view that is resized later needs another
    // call.
    gradient->setFrame(view.bounds());
    gradient->colors = std::move(colors);
    gradient->startPoint = {0.25, 0.25};
    gradient->endPoint = {1, 1};
    gradient->setCornerRadius(cornerRadius);
    gradient->setMasksToBounds(true);
    auto& layer = *view.layer();
    layer.setMasksToBounds(true);
    // Only the first sublayer is checked, as that is where this method inserts. Repeated calls
    // thus swap the gradient instead of stacking them.
    if (!layer.sublayers().empty() &&
        dynamic_cast<platform::CAGradientLayer*>(layer.sublayers().front().get()) != nullptr) {
        layer.sublayers().front()->removeFromSuperlayer();
    }
    layer.insertSublayer(gradient, std::size_t{0});
}

bool GlobalController::isOwnWebAddress(std::string_view address) {
    // The main web site is the same host in every flavour.
    auto host = platform::Bundle::main().serviceHost("www", "production");
    if (!host || host->empty()) {
        return false;
    }
    std::string bare = host->rfind("www.", 0) == 0 ? host->substr(4) : *host;
    for (const std::string& name : {"www." + bare, bare}) {
        std::string home = "https://" + name;
        if (address == home || address == home + "/") {
            return true;
        }
    }
    return false;
}

} // namespace orvo
