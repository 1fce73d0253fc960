/*
 * Switches one overlay between hidden, loading and error by changing visibility, alpha and the
 * indicator; the subviews stay in place. Each way of creating it ends in connect(), which makes
 * this view the error panel's delegate, so a tap on the panel's button travels through
 * didClickTryAgain() to this view's own delegate. The outlets are weak and checked before use, so
 * a missing part is skipped.
 */
#include "Classes/CustomView/EmptyLoadingView.hpp"

#include "Classes/CustomView/StateViewNibs.hpp"
#include "Extension/Extension+UIViewNib.hpp"

namespace orvo {

using namespace platform;

// Made in code, the view reads its own interface file and the error panel's inside it, whichever
// screen makes it first.
EmptyLoadingView::EmptyLoadingView() : UIView(CGRect{}) {
    registerStateViewNibs();
    setupFromNib(*this);
    connect();
}

EmptyLoadingView::EmptyLoadingView(const NSCoder& coder) : UIView(coder) {
    setupFromNib(*this);
    connect();
}

void EmptyLoadingView::awakeFromNib() {
    UIView::awakeFromNib();
    // Wires outlets that were set only after the constructor ran; a second run writes the same
    // delegate and colour again.
    connect();
}

void EmptyLoadingView::connect() {
    if (ErrorView* panel = errorView.get())
        panel->delegate = this;
    if (UIActivityIndicatorView* indicator = loadingIndicatorView.get())
        indicator->setColor(UIColor::systemRed());
}

void EmptyLoadingView::showLoading(bool isLoading) {
    setHidden(!isLoading);
    if (isLoading)
        setAlpha(1);
    if (UIActivityIndicatorView* indicator = loadingIndicatorView.get())
        isLoading ? indicator->startAnimating() : indicator->stopAnimating();
    // Cleared whether loading starts or ends, so an earlier error does not reappear with the next
    // loading state.
    if (ErrorView* panel = errorView.get())
        panel->setAlpha(0);
}

void EmptyLoadingView::showError(std::optional<std::string> title, std::optional<std::string> message,
                                 std::optional<std::string> buttonTitle) {
    setHidden(false);
    setAlpha(1);
    if (ErrorView* panel = errorView.get())
        panel->configure(std::move(title), std::move(message), std::move(buttonTitle),
                         UIImage::named("ic_sad_face"));
    if (UIActivityIndicatorView* indicator = loadingIndicatorView.get())
        indicator->stopAnimating();
    if (ErrorView* panel = errorView.get())
        panel->setAlpha(1);
}

void EmptyLoadingView::didClickTryAgain() {
    if (EmptyLoadingViewDelegate* d = delegate.get())
        d->didClickTryAgain();
}

} // namespace orvo
