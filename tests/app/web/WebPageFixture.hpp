#pragma once

#include "Classes/CustomView/DialogNibs.hpp"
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

// Web page tests: their requests answered by a script, a fresh UI layer, and a key window whose
// root is a navigation controller.
class WebPageFixture : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock(); // resetUIKit empties the loop and leaves the real clock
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
        ScriptedAppFixture::TearDown();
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
        return loop().runUntil([&] { return !webView.isLoading() && !webView.html().empty(); }, seconds);
    }

    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo::test
