#pragma once

#include "Classes/CustomView/ErrorView.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"

#include <optional>
#include <string>

namespace orvo {

class EmptyLoadingViewDelegate : public virtual platform::Object {
public:
    virtual void didClickTryAgain() = 0;
};

// What a screen shows in place of its content: hidden (alpha 0), loading (a spinning indicator)
// or an error panel with a try-again button, whose tap reaches the delegate.
class EmptyLoadingView : public platform::UIView, public ErrorViewDelegate {
public:
    EmptyLoadingView();
    explicit EmptyLoadingView(const platform::NSCoder& coder);

    void awakeFromNib() override;

    // The loading state: shown, the view at alpha 1 with the indicator started and the error
    // panel at alpha 0; ended, the view hidden and the indicator stopped.
    void showLoading(bool isLoading);

    // The error state: shown and opaque, indicator stopped, the panel with the texts and the sad
    // face; the try-again button shows only with a button title.
    void showError(std::optional<std::string> title, std::optional<std::string> message,
                   std::optional<std::string> buttonTitle);

    void didClickTryAgain() override;

    platform::WeakRef<platform::UIView> containerView;
    platform::WeakRef<platform::UIActivityIndicatorView> loadingIndicatorView;
    platform::WeakRef<ErrorView> errorView;

    platform::WeakRef<EmptyLoadingViewDelegate> delegate;

private:
    void connect();
};

} // namespace orvo
