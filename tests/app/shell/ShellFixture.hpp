#pragma once

#include "support/TestSandbox.hpp"
#include "support/UIKitFixture.hpp"

namespace orvo::test {

// A fresh UI layer and sandbox, with the app's own bundle as the main bundle (so the environment's
// web addresses resolve) and empty stores.
class ShellFixture : public support::UIKitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    support::TestSandbox sandbox_;
};

} // namespace orvo::test
