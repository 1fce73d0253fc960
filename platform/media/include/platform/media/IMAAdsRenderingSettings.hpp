#pragma once

#include <memory>

namespace platform {

class UIViewController;

// Told when the in-app browser of an ad's click-through opens and closes.
class IMAWebOpenerDelegate {
public:
    virtual ~IMAWebOpenerDelegate() = default;
    virtual void webOpenerWillOpenInAppBrowser() {}
    virtual void webOpenerDidCloseInAppBrowser() {}
};

struct IMAAdsRenderingSettings {
    std::weak_ptr<UIViewController> webOpenerPresentingController;
    std::weak_ptr<IMAWebOpenerDelegate> webOpenerDelegate;
};

} // namespace platform
