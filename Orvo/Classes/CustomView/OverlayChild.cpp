#include "Classes/CustomView/OverlayChild.hpp"

#include "Extension/Extension+UIView.hpp"

namespace orvo {

using namespace platform;

void showOverlayChild(UIViewController& parent, const std::shared_ptr<UIViewController>& child,
                      const CGRect& frame) {
    const std::shared_ptr<UIView>& view = child->view();
    view->setFrame(frame);
    // The overlay follows its parent's size: a screen that grows later (a header that hides) is
    // still covered whole, and nothing under the overlay takes a tap.
    view->setAutoresizingMask(flexibleWidth | flexibleHeight);
    view->setBackgroundColor(UIColor::black().withAlphaComponent(0.6));
    parent.addChild(child);
    parent.view()->addSubview(view);
    fadeIn(*view, 0.2);
}

void closeOverlayChild(UIViewController& child, double duration) {
    // The overlay stays alive until its fade has ended, even if its parent lets go of it first.
    std::shared_ptr<UIViewController> keep = child.shared_from_this();
    fadeOut(*child.view(), duration, 0, [keep](bool) {
        keep->removeFromParent();
        if (UIView* view = keep->viewIfLoaded())
            view->removeFromSuperview();
    });
}

} // namespace orvo
