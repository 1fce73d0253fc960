#pragma once

#include "support/AppFixture.hpp"

#include "App/AppDelegate.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace orvo::test {

// The app as a link finds it: the application's delegate with its pillar container at the root of
// the window's navigation controller, the app's own bundle with its hosts on the demo service,
// empty stores and the virtual clock.
class RoutingFixture : public support::AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen on top of the root navigation controller.
    platform::UIViewController* top() const;
    PillarViewController& pillar() const { return *app->pillarVc; }
    void signIn();

    std::shared_ptr<AppDelegate> app;
    std::shared_ptr<platform::UINavigationController> navigation;
};

// The screen type a routing table expects, as its row names it.
template <class T> std::optional<std::type_index> screen() {
    return std::type_index(typeid(T));
}

} // namespace orvo::test
