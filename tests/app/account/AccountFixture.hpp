#pragma once

#include "Classes/CustomView/InterfaceKit.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/SharedInstances.hpp"
#include "support/UIKitFixture.hpp"

#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <memory>
#include <string>

namespace orvo::testing {

inline const std::string kOk = R"({"code":0,"message_server":"","message_client":""})";

// A status block with `code` and both messages.
inline std::string statusBlock(long long code, const std::string& server, const std::string& client) {
    return R"({"code":)" + std::to_string(code) + R"(,"message_server":")" + server +
           R"(","message_client":")" + client + R"("})";
}

// The account screens shown in a key window inside a navigation stack whose root is a plain screen;
// every shared instance fresh. `Service` answers their requests: the demo service (AccountFixture)
// or a script (ScriptedAccountFixture).
template <class Service> class AccountScreens : public Service {
protected:
    void SetUp() override {
        support::resetSharedInstances();
        support::resetUIKit();
        Service::SetUp();
        registerInterfaceKit(); // as the app's launch does
    }
    void TearDown() override {
        window.reset();
        navigation.reset();
        Service::TearDown();
        support::resetSharedInstances();
        support::resetUIKit();
    }

    // Shows `screen` pushed over the root screen in a visible key window.
    void showPushed(std::shared_ptr<platform::UIViewController> screen) {
        root = std::make_shared<platform::UIViewController>();
        navigation = std::make_shared<platform::UINavigationController>(root);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(std::move(screen), false);
        window->layoutIfNeeded();
        platform::RunLoop::main().advance(0);
    }

    // Lays the window out and taps the front-most view with that text or "#identifier".
    void tapOn(const std::string& query) {
        window->layoutIfNeeded();
        platform::UIView* view = platform::ViewQuery::find(query);
        ASSERT_NE(view, nullptr) << query;
        platform::TapSimulator::tap(*view);
    }

    // The alert the stack shows (presented by the navigation controller or a screen in it), or
    // nullptr.
    platform::UIViewController* shownModal() const {
        if (!navigation) {
            return nullptr;
        }
        if (navigation->presentedViewController()) {
            return navigation->presentedViewController().get();
        }
        for (const auto& screen : navigation->viewControllers()) {
            if (screen->presentedViewController()) {
                return screen->presentedViewController().get();
            }
        }
        return nullptr;
    }

    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

using AccountFixture = AccountScreens<support::AppServiceFixture>;
using ScriptedAccountFixture = AccountScreens<support::ScriptedAppFixture>;

} // namespace orvo::testing
