#pragma once

#include "support/AppFixture.hpp"
#include "support/Drain.hpp"
#include "support/ScriptedTransport.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <memory>

namespace support {

// Base of app tests whose requests a script answers, with no socket: AppFixture (a fresh
// installation with the app's own bundle on the virtual clock) with a scripted transport
// installed under every provider of the process (the app's request providers, the GraphQL
// client, the picture downloader). A request nobody scripted fails the test; the request log
// above the transport writes as it does over the network. The fixture owns its transport: a
// main-loop reset inside a test (a simulated relaunch) puts the same transport, with its scripts
// and the requests it has seen, back under every provider, so the test goes on with it.
class ScriptedAppFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedTransport& service() { return *service_; }
    platform::RunLoop& loop() { return platform::RunLoop::main(); }
    // support::drain(): every answer in (delayed ones once the clock has reached them), the work
    // it queued run, the display pass made.
    static bool drain(double realTimeoutSeconds = kWaitTimeoutSeconds) {
        return support::drain(realTimeoutSeconds);
    }

private:
    std::shared_ptr<ScriptedTransport> service_;
};

} // namespace support
