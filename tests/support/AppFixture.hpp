#pragma once

#include "support/UIKitFixture.hpp"

namespace support {

// Base of app tests that run without the demo service: before each test every shared instance is
// reset (resetSharedInstances), a fresh sandbox is the installation's root, the app's own bundle
// is the main bundle and the main run loop runs on the virtual clock; after it, the window goes
// and every shared instance is reset again, so nothing a test leaves reaches the next.
class AppFixture : public UIKitFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace support
