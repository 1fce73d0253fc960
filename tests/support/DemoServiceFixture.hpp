#pragma once

#include "support/TestSandbox.hpp"

#include "demo_service/DemoService.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace support {

// The demo service shared by the tests of one test program, started on first use with the
// shipped fixtures. Null (after a test failure) when it cannot start.
demo_service::DemoService* sharedDemoService();

// The app's bundle (Orvo/Resources) with `identifier`, pointed at a running demo service: its CA
// file in "httpCAFile" and the loopback ports in "httpConnectTo".
platform::Bundle demoBundle(const demo_service::DemoService& service, const std::string& identifier);

// Base of tests that run code against the demo service. Before each test: every shared instance
// reset (resetSharedInstances(): the platform's, see SharedInstances.hpp), the main run loop on
// the virtual clock, a fresh sandbox as the installation's root, the demo service's scripted routes
// and request log cleared and the main bundle made by demoBundle() with bundleIdentifier() (so no
// test sees another's values). After each test: a request that no route expected fails the test
// and every shared instance is reset again. App tests use support::AppServiceFixture, which resets
// the app's shared instances too.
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
    // Runs the main loop until the demo service has logged `count` requests; false on timeout.
    bool runUntilRequests(std::size_t count, double realTimeoutSeconds = 10);
    // Runs the main loop until every request of the process has had its completion run and the
    // work that queued has run too (bounded in real time): answers a loaded machine delivers late
    // have landed before the test looks, and a request an answer leads to (a token, then the call
    // it was fetched for) is waited for as well. Long polls (a document listener) are not waited
    // for. False if some answers are still out.
    bool settleAnswers();

    // Forgets the opened user-defaults and keychain stores, so the next use reads their files
    // again, as a new launch does.
    static void forgetStores();
    // The seam this fixture resets between tests: the platform's shared instances.
    virtual void resetSharedInstances();

private:
    TestSandbox sandbox_;
    demo_service::DemoService* demo_ = nullptr;
};

} // namespace support
