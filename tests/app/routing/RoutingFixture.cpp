#include "RoutingFixture.hpp"

#include "App/DeepLink/URLSchemeManager.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <gtest/gtest.h>
#include "TestPaths.hpp"

namespace orvo::test {

void RoutingFixture::SetUp() {
    support::UIKitFixture::SetUp();
    platform::RunLoop::main().reset();
    platform::RunLoop::main().useVirtualClock();
    sandbox_.emplace(); // a fresh one each time, also when a test sets up again between cases
    platform::Sandbox::setRoot(sandbox_->path());
    std::string error;
    auto bundle = platform::Bundle::load(ORVO_SOURCE_DIR "/Orvo/Resources", error);
    ASSERT_TRUE(bundle) << error;
    platform::Bundle::setMain(*bundle);
    platform::UserDefaults::resetStandard();
    platform::Keychain::resetStandard();
    platform::AnalyticsService::shared().reset();
    URLSchemeManager::shared().reset();
    app = std::make_shared<AppDelegate>();
    platform::UIApplication::shared().setDelegate(app.get());
    navigation = std::make_shared<platform::UINavigationController>(app->pillarVc);
    show(navigation);
}

void RoutingFixture::TearDown() {
    platform::RunLoop::main().reset();
    platform::UIApplication::shared().setDelegate(nullptr);
    URLSchemeManager::shared().reset();
    navigation.reset();
    app.reset();
    platform::UserDefaults::resetStandard();
    platform::Keychain::resetStandard();
    support::UIKitFixture::TearDown();
    platform::RunLoop::main().useRealClock();
}

platform::UIViewController* RoutingFixture::top() const {
    return navigation->topViewController();
}

void RoutingFixture::signIn() {
    ProfileStore::write(ProfileModel{});
    ASSERT_TRUE(ProfileStore::isSignedIn());
}

} // namespace orvo::test
