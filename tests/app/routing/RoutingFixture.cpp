#include "RoutingFixture.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"

namespace orvo::test {

void RoutingFixture::SetUp() {
    support::AppFixture::SetUp();
    app = std::make_shared<AppDelegate>();
    platform::UIApplication::shared().setDelegate(app.get());
    navigation = std::make_shared<platform::UINavigationController>(app->pillarVc);
    show(navigation);
}

void RoutingFixture::TearDown() {
    platform::RunLoop::main().reset();
    platform::UIApplication::shared().setDelegate(nullptr);
    navigation.reset();
    app.reset();
    support::AppFixture::TearDown();
}

platform::UIViewController* RoutingFixture::top() const {
    return navigation->topViewController();
}

void RoutingFixture::signIn() {
    ProfileStore::write(ProfileModel{});
    ASSERT_TRUE(ProfileStore::isSignedIn());
}

} // namespace orvo::test
