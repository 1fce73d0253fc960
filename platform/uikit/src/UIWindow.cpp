/*
 * Windows start hidden, join the application's list when they are shown or made key, and keep the
 * root controller's view filling them. Showing and hiding go through setHidden, which also passes
 * attach and detach calls down the subviews. The root view gets the window's bounds when it is
 * installed and again on layout passes.
 */
#include "platform/uikit/UIWindow.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace platform {
namespace {

std::shared_ptr<UIWindowScene> defaultScene() {
    static std::shared_ptr<UIWindowScene> scene = std::make_shared<UIWindowScene>();
    return scene;
}

} // namespace

UIWindowScene::UIWindowScene() {
    manager_ =
        UIStatusBarManager{{0, 0, UIScreen::main().bounds().width(), UIScreen::main().safeAreaInsets().top}};
}

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {
    // The base setter is named so that only the flag changes, without the notices and registration
    // of the window's own setHidden.
    UIView::setHidden(true);
    safeAreaInsets_ = UIScreen::main().safeAreaInsets();
    scene_ = defaultScene();
}

UIWindow::~UIWindow() = default;

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == rootViewController_)
        return;
    // Keeps the old controller reachable after the member is overwritten; its view is removed only
    // if it still sits in this window.
    auto old = rootViewController_;
    rootViewController_ = std::move(controller);
    if (old && old->viewIfLoaded() && old->viewIfLoaded()->superview() == this)
        old->viewIfLoaded()->removeFromSuperview();
    if (rootViewController_) {
        const auto& view = rootViewController_->view();
        view->setFrame(bounds());
        view->setAutoresizingMask(flexibleWidth | flexibleHeight);
        insertSubview(view, std::size_t{0});
    }
}

void UIWindow::makeKeyAndVisible() {
    setHidden(false);
    makeKey();
}

void UIWindow::makeKey() {
    registerWithApplication();
    UIApplication::shared().setKeyWindow(this);
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::shared().keyWindow() == this;
}

void UIWindow::setHidden(bool hidden) {
    if (hidden == isHidden())
        return;
    if (hidden) {
        // Detach calls run while the window still counts as shown, over a copy of the list so a
        // callback may change the subviews.
        for (const auto& sub : std::vector<std::shared_ptr<UIView>>(subviews()))
            UIViewController::viewTreeWillDetach(*sub);
        UIView::setHidden(true);
        return;
    }
    registerWithApplication();
    UIView::setHidden(false);
    // Attach calls come after the flag is cleared, so callbacks find the window shown.
    for (const auto& sub : std::vector<std::shared_ptr<UIView>>(subviews()))
        UIViewController::viewTreeDidAttach(*sub);
    setNeedsLayout();
}

void UIWindow::setWindowSafeAreaInsets(UIEdgeInsets insets) {
    safeAreaInsets_ = insets;
    setNeedsLayout();
    if (rootViewController_ && rootViewController_->viewIfLoaded())
        rootViewController_->viewIfLoaded()->setNeedsLayout();
}

void UIWindow::layoutSubviews() {
    UIView::layoutSubviews();
    if (rootViewController_)
        if (UIView* root = rootViewController_->viewIfLoaded(); root && root->superview() == this)
            root->setFrame(bounds());
}

// makeKeyAndVisible gets here twice for a hidden window, so addWindow must accept one it already
// holds.
void UIWindow::registerWithApplication() {
    UIApplication::shared().addWindow(*this);
}

} // namespace platform
