#include "support/ScriptedAppFixture.hpp"

#include "kits/http/Transport.hpp"

#include "platform/foundation/SharedReset.hpp"

namespace support {

namespace {

// The transport of the test running now. Held weakly: the fixture owns it.
std::weak_ptr<ScriptedTransport>& runningTestTransport() {
    static std::weak_ptr<ScriptedTransport> running;
    return running;
}

// Installs `transport` under every provider, and again after each main-loop reset while it is the
// running test's. Registered after the transport seam's own reset (installing registers that one),
// so it runs after the seam has put curl's engine back.
void installForTheTest(const std::shared_ptr<ScriptedTransport>& transport) {
    kits::http::installDefaultTransport(transport);
    runningTestTransport() = transport;
    [[maybe_unused]] static const bool reinstalls = platform::resetWithMainLoop([] {
        if (auto running = runningTestTransport().lock())
            kits::http::installDefaultTransport(running);
    });
}

} // namespace

void ScriptedAppFixture::SetUp() {
    AppFixture::SetUp();
    service_ = std::make_shared<ScriptedTransport>();
    installForTheTest(service_);
}

void ScriptedAppFixture::TearDown() {
    // The reset drops the installed transport; dropping ours then checks its scripts (when the
    // test asked).
    runningTestTransport().reset();
    AppFixture::TearDown();
    service_.reset();
}

} // namespace support
