/*
 * Gives a test its starting state: a sandbox root, the app's resources as the main bundle, empty
 * defaults and keychain, and no recorded analytics calls. Teardown empties both stores again
 * before the base fixture finishes, so values do not leak into the next test.
 */
#include "ShellFixture.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/AnalyticsService.hpp"

#include <gtest/gtest.h>
#include "TestPaths.hpp"

namespace orvo::test {

void ShellFixture::SetUp() {
    support::UIKitFixture::SetUp();
    platform::Sandbox::setRoot(sandbox_.path());
    std::string error;
    auto bundle = platform::Bundle::load(ORVO_SOURCE_DIR "/Orvo/Resources", error);
    // Stops here with the loader's message, since the bundle is dereferenced next.
    ASSERT_TRUE(bundle) << error;
    platform::Bundle::setMain(*bundle);
    platform::UserDefaults::resetStandard();
    platform::Keychain::resetStandard();
    platform::AnalyticsService::shared().reset();
}

void ShellFixture::TearDown() {
    platform::UserDefaults::resetStandard();
    platform::Keychain::resetStandard();
    support::UIKitFixture::TearDown();
}

} // namespace orvo::test
