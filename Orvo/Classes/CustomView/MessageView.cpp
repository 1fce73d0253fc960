/*
 * Fills a pop-up's two labels, each skipped when its weak reference is empty.
 */
#include "Classes/CustomView/MessageView.hpp"

namespace orvo {

void MessageView::configureContent(std::optional<std::string> title, std::optional<std::string> body) {
    if (platform::UILabel* label = titleLabel.get()) {
        // Only an absent title hides the label; an empty one leaves it visible.
        label->setHidden(!title);
        label->setText(title.value_or(""));
    }
    if (platform::UILabel* label = bodyLabel.get()) {
        label->setHidden(!body);
        label->setText(body.value_or(""));
    }
}

} // namespace orvo
