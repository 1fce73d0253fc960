#pragma once

#include "Classes/CustomView/DialogNibs.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKWebView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo::test {

// The service's main web site as the pages see it (the development flavour).
inline const std::string kSite = "https://www.dev.orvo.example";

// Web page tests: a fresh UI layer and a key window whose root is a navigation controller, over
// either service: the scripted transport (ScriptedWebPageFixture) or the demo service
// (WebPageFixture, for the pages whose tests read the service's own answers).
template <class Service> class WebPageScreens : public Service {
protected:
    void SetUp() override {
        Service::SetUp();
        support::resetUIKit();
        this->loop().useVirtualClock(); // resetUIKit empties the loop and leaves the real clock
        registerDialogNibs();
        navigation = std::make_shared<platform::UINavigationController>(
            std::make_shared<platform::UIViewController>());
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window.reset();
        navigation.reset();
        support::resetUIKit();
        Service::TearDown();
    }

    // What the navigation delegate decides for a link to `url`.
    static std::optional<platform::WKNavigationActionPolicy>
    decide(platform::WKNavigationDelegate& delegate, platform::WKWebView& webView, const std::string& url) {
        std::optional<platform::WKNavigationActionPolicy> decision;
        int answers = 0;
        delegate.decidePolicyForNavigationAction(webView,
                                                 {url, platform::WKNavigationType::linkActivated, true},
                                                 [&](platform::WKNavigationActionPolicy policy) {
                                                     decision = policy;
                                                     ++answers;
                                                 });
        EXPECT_EQ(answers, 1) << url << " must get exactly one decision";
        return decision;
    }

    // Runs the main loop until `webView` has finished loading.
    bool waitForLoad(platform::WKWebView& webView, double seconds = support::kWaitTimeoutSeconds) {
        return this->loop().runUntil([&] { return !webView.isLoading() && !webView.html().empty(); },
                                     seconds);
    }

    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

using ScriptedWebPageFixture = WebPageScreens<support::ScriptedAppFixture>;
using WebPageFixture = WebPageScreens<support::AppServiceFixture>;

} // namespace orvo::test
