#include "RoutingFixture.hpp"

#include "support/DemoServiceFixture.hpp"

#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"

namespace orvo::test {

void RoutingFixture::SetUp() {
    support::AppFixture::SetUp();
    // The app's bundle, with its hosts on the demo service: a screen a link opens may send its
    // request, which must never leave the machine.
    demo_service::DemoService* service = support::sharedDemoService();
    ASSERT_NE(service, nullptr);
    platform::Bundle::setMain(support::demoBundle(*service, platform::Bundle::main().identifier()));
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
