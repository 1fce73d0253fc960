#include "support/AppFixture.hpp"

#include "support/SharedInstances.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include <string>

namespace support {

void AppFixture::SetUp() {
    resetSharedInstances();
    sandbox_.emplace(); // a fresh one each time, also when a test sets up again between cases
    platform::Sandbox::setRoot(sandbox_->path());
    std::string error;
    auto bundle = platform::Bundle::load(ORVO_SOURCE_DIR "/Orvo/Resources", error);
    ASSERT_TRUE(bundle) << error;
    platform::Bundle::setMain(*bundle);
    platform::RunLoop::main().useVirtualClock();
}

void AppFixture::TearDown() {
    UIKitFixture::TearDown();
    resetSharedInstances();
    platform::Bundle::setMain(platform::Bundle());
}

} // namespace support
