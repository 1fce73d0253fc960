#pragma once

#include "support/AppFixture.hpp"

namespace orvo::test {

// A fresh UI layer and sandbox, with the app's own bundle as the main bundle (so the environment's
// web addresses resolve) and empty stores.
class ShellFixture : public support::AppFixture {};

} // namespace orvo::test
