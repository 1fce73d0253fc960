#include "support/ScriptedAppFixture.hpp"

namespace support {

void ScriptedAppFixture::SetUp() {
    AppFixture::SetUp();
    service_ = &installScriptedTransport();
}

void ScriptedAppFixture::TearDown() {
    // The reset drops the transport, which checks its scripts (when the test asked).
    service_ = nullptr;
    AppFixture::TearDown();
}

} // namespace support
