/*
 * Sets up a tagged retry button that passes its tap to a weak delegate, and removes such buttons
 * from a view by that tag.
 */
#include "Classes/UI/Story/Loader/IGRetryLoaderButton.hpp"

#include "platform/uikit/UIImage.hpp"

#include <iostream>
#include <memory>
#include <vector>

namespace orvo {

IGRetryLoaderButton::IGRetryLoaderButton(std::string address) {
    setFrame({0, 0, 30, 30});
    setBackgroundImage(platform::UIImage::named("ic_retry_story"));
    addTarget(this, &IGRetryLoaderButton::didTapRetryBtn, platform::touchUpInside);
    contentURL = std::move(address);
    setTag(kTag);
}

IGRetryLoaderButton::~IGRetryLoaderButton() {
    std::cout << "Retry button removed\n";
}

void IGRetryLoaderButton::didTapRetryBtn() {
    // Without a living delegate the tap is ignored.
    if (auto* target = delegate.get()) {
        target->retryRequested();
    }
}

void removeRetryLoaderButtons(platform::UIView& view) {
    // Matches are collected first and removed afterwards, so the subview list is not changed while
    // it is being walked. The shared pointers keep each button alive until the second loop is
    // done.
    std::vector<std::shared_ptr<platform::UIView>> tagged;
    for (const auto& subview : view.subviews()) {
        if (subview->tag() == IGRetryLoaderButton::kTag) {
            tagged.push_back(subview);
        }
    }
    for (const auto& subview : tagged) {
        subview->removeFromSuperview();
    }
}

} // namespace orvo
