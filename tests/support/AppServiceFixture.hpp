#pragma once

#include "support/DemoServiceFixture.hpp"

namespace support {

// Base of app tests against the demo service: DemoServiceFixture with the app's shared instances
// reset as well (support::resetSharedInstances), before and after each test.
class AppServiceFixture : public DemoServiceFixture {
protected:
    void resetSharedInstances() override;
};

} // namespace support
