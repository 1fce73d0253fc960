#pragma once

#include "support/DemoServiceFixture.hpp"

namespace support {

// Base of app tests against the demo service. The app's shared instances reset with the
// platform's (each registers its own reset), so this is DemoServiceFixture by another name.
class AppServiceFixture : public DemoServiceFixture {};

} // namespace support
