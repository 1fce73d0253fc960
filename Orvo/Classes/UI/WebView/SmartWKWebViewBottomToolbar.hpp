#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// Told of the bottom bar's taps.
class SmartWKWebViewBottomToolbarDelegate : public virtual platform::Object {
public:
    virtual void didClickShareButton() = 0;
    virtual void didClickBackButton() = 0;
    virtual void didClickForwardButton() = 0;
};

// The in-app browser's bottom bar: back, forward (both disabled until the page has history) and
// share.
class SmartWKWebViewBottomToolbar : public platform::UIView {
public:
    explicit SmartWKWebViewBottomToolbar(platform::CGRect frame = {});

    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UIButton> shareButton;
    std::shared_ptr<platform::UIButton> backButton;
    std::shared_ptr<platform::UIButton> forwardButton;
    platform::WeakRef<SmartWKWebViewBottomToolbarDelegate> delegate;

    void layoutSubviews() override;
    void backButtonDidClicked();
    void forwardButtonDidClicked();
    void shareButtonDidClicked();

private:
    void setupView();
};

} // namespace orvo
