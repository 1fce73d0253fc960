/*
 * Writes optional texts and an image into whichever message views are given.
 */
#include "Classes/CustomView/MessageParts.hpp"

namespace orvo {

void fillMessageParts(platform::UILabel* titleLabel, platform::UILabel* descriptionLabel,
                      platform::UIImageView* iconImageView, std::optional<std::string> title,
                      std::optional<std::string> description, platform::UIImagePtr image) {
    if (titleLabel)
        titleLabel->setText(title.value_or(""));
    if (descriptionLabel)
        descriptionLabel->setText(description.value_or(""));
    // The image is set even when it is null, so an icon from an earlier message does not stay.
    if (iconImageView)
        iconImageView->setImage(std::move(image));
}

} // namespace orvo
