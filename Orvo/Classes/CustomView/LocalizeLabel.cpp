/*
 * Shows the text looked up for a stored key and rotates the label on request.
 */
#include "Classes/CustomView/LocalizeLabel.hpp"

#include "platform/foundation/LocalizedString.hpp"

namespace orvo {

using namespace platform;

void LocalizeLabel::setSetText(std::string key) {
    key_ = std::move(key);
    UILabel::setText(localizedString(Bundle::main(), key_));
}

void LocalizeLabel::setRotation(int degrees) {
    // The transform takes radians: 90 degrees become about 1.571.
    constexpr double pi = 3.141592653589793;
    setTransform(CGAffineTransform::makeRotation(degrees * pi / 180));
}

} // namespace orvo
