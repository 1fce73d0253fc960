#pragma once

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindowScene.hpp"

#include <memory>

namespace platform {

using UIWindowLevel = double;
enum class UIUserInterfaceStyle { unspecified, light, dark };

// A window: the top of a view tree, hidden until made visible. Its root view controller's view
// fills it; presented controllers' views sit above it. The window keeps the first responder of its
// tree.
class UIWindow : public UIView {
public:
    static constexpr UIWindowLevel levelNormal = 0;
    static constexpr UIWindowLevel levelStatusBar = 1000;
    static constexpr UIWindowLevel levelAlert = 2000;

    // A window over the whole main screen.
    UIWindow();
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    const std::shared_ptr<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    // Shows the window and makes it the application's key window.
    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;
    void setHidden(bool hidden) override;

    UIWindowLevel windowLevel() const { return level_; }
    void setWindowLevel(UIWindowLevel level) { level_ = level; }
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return style_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) { style_ = style; }
    // The scene the window is in; nullptr for a window without one.
    UIWindowScene* windowScene() const { return scene_.get(); }
    void setWindowScene(std::shared_ptr<UIWindowScene> scene) { scene_ = std::move(scene); }
    UIEdgeInsets windowSafeAreaInsets() const { return safeAreaInsets_; }
    void setWindowSafeAreaInsets(UIEdgeInsets insets);

    UIResponder* firstResponder() const { return firstResponder_.get(); }

    void layoutSubviews() override;

private:
    friend class UIView;
    friend class UITextField;
    friend class UITextView;
    void setFirstResponder(UIResponder* responder) { firstResponder_ = responder; }
    void registerWithApplication();

    std::shared_ptr<UIViewController> rootViewController_;
    UIWindowLevel level_ = levelNormal;
    UIUserInterfaceStyle style_ = UIUserInterfaceStyle::unspecified;
    std::shared_ptr<UIWindowScene> scene_;
    UIEdgeInsets safeAreaInsets_;
    WeakRef<UIResponder> firstResponder_;
};

} // namespace platform
