#pragma once

#include <memory>
#include <vector>

namespace platform {

class UIView;
class UIViewController;

// Where the SDK shows its ads: a view of the host and the controller that presents over it.
// Companion slots are not shown by this stand-in.
class IMAAdDisplayContainer {
public:
    IMAAdDisplayContainer(std::shared_ptr<UIView> adContainer, std::weak_ptr<UIViewController> viewController)
        : adContainer_(std::move(adContainer)), viewController_(std::move(viewController)) {}

    const std::shared_ptr<UIView>& adContainer() const { return adContainer_; }
    std::shared_ptr<UIViewController> adContainerViewController() const { return viewController_.lock(); }

private:
    std::shared_ptr<UIView> adContainer_;
    std::weak_ptr<UIViewController> viewController_;
};

} // namespace platform
