#pragma once

#include "support/Drain.hpp"
#include "support/TestSandbox.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/DemoService.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace support {

// The demo service shared by the tests of one test program, started on first use with the
// shipped fixtures. Null (after a test failure) when it cannot start.
demo_service::DemoService* sharedDemoService();

// The app's bundle (Orvo/Resources) with `identifier`, pointed at a running demo service: its CA
// file in "httpCAFile" and the loopback ports in "httpConnectTo".
platform::Bundle demoBundle(const demo_service::DemoService& service, const std::string& identifier);

// Base of tests that run code against the demo service. Before each test: every shared instance
// reset (support::resetSharedInstances(), see SharedInstances.hpp), the main run loop on
// the virtual clock, a fresh sandbox as the installation's root, the demo service's scripted routes
// and request log cleared and the main bundle made by demoBundle() with bundleIdentifier() (so no
// test sees another's values). After each test: a request that no route expected fails the test
// and every shared instance is reset again.
class DemoServiceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The identifier of the bundle SetUp installs (the development flavour unless overridden).
    virtual std::string bundleIdentifier() const { return "tv.orvo.app.dev-orvo"; }
    // Installs another main bundle, e.g. for a test of the staging or production flavour.
    platform::Bundle useBundle(const std::string& identifier);

    demo_service::DemoService& demo() { return *demo_; }
    platform::RunLoop& loop() { return platform::RunLoop::main(); }
    const TestSandbox& sandbox() const { return sandbox_; }
    // The requests the demo service logged for `path` (without the query), in order; with a
    // method, only those of that method.
    std::vector<demo_service::RecordedRequest> requestsTo(const std::string& path);
    std::vector<demo_service::RecordedRequest> requestsTo(const std::string& method, const std::string& path);
    // Runs the main loop until the demo service has logged `count` requests; false on timeout.
    bool runUntilRequests(std::size_t count, double realTimeoutSeconds = support::kWaitTimeoutSeconds);
    // support::drain(): every answer in, the work it queued run, the display pass made.
    static bool drain(double realTimeoutSeconds = support::kWaitTimeoutSeconds) {
        return support::drain(realTimeoutSeconds);
    }
    // support::drainAfter() the demo service has logged `count` requests (to `path`, without the
    // query, when one is given).
    bool drainAfterRequests(std::size_t count, const std::string& path = "");

    // Forgets the opened user-defaults and keychain stores, so the next use reads their files
    // again, as a new launch does.
    static void forgetStores();

private:
    TestSandbox sandbox_;
    demo_service::DemoService* demo_ = nullptr;
};

} // namespace support
