#include "support/AppFixture.hpp"

#include "support/SharedInstances.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include <string>

namespace support {

void AppFixture::SetUp() {
    resetSharedInstances();
    useFreshSandbox(); // a fresh one each time, also when a test sets up again between cases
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
