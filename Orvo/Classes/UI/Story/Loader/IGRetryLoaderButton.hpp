#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <optional>
#include <string>

namespace orvo {

// Told when a story's retry button is tapped.
class RetryBtnDelegate : public virtual platform::Object {
public:
    virtual void retryRequested() = 0;
};

// The 30-point button laid over a snap whose picture or video failed to load.
class IGRetryLoaderButton : public platform::UIButton {
public:
    static constexpr int kTag = 100;

    explicit IGRetryLoaderButton(std::string contentURL);
    ~IGRetryLoaderButton() override;

    std::optional<std::string> contentURL;
    platform::WeakRef<RetryBtnDelegate> delegate;

    void didTapRetryBtn();
};

// Removes every direct subview tagged as a retry button.
void removeRetryLoaderButtons(platform::UIView& view);

} // namespace orvo
