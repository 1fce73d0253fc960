/*
 * Runs tests against one local demo service that lives as long as the program. Setup resets shared
 * state, empties the service's routes and request log, and installs a main bundle whose settings
 * lead HTTP traffic to the service's loopback ports. The helpers then read that log, at once or
 * after running the main loop until enough requests are in. Teardown reports requests without a
 * route, lets those in flight settle, and resets shared state again.
 */
#include "support/DemoServiceFixture.hpp"

#include "support/SharedInstances.hpp"

#include "kits/http/SettleRequests.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <boost/json/array.hpp>

#include "TestPaths.hpp"
#include <memory>

namespace support {
namespace {

const std::filesystem::path appResources = std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources";
// Shared by every test program of the build, so the certificate is made once.
const std::filesystem::path demoStateDir = std::filesystem::path(ORVO_BINARY_DIR) / "demo-service-state";

} // namespace

demo_service::DemoService* sharedDemoService() {
    static std::unique_ptr<demo_service::DemoService> service;
    // Filled only after a successful start, so a failed start returns null and the next caller
    // tries again.
    if (!service) {
        demo_service::DemoService::Options options;
        options.stateDir = demoStateDir;
        auto started = std::make_unique<demo_service::DemoService>(options);
        if (auto error = started->start()) {
            ADD_FAILURE() << "the demo service did not start: " << *error;
            return nullptr;
        }
        service = std::move(started);
    }
    return service.get();
}

platform::Bundle demoBundle(const demo_service::DemoService& service, const std::string& identifier) {
    std::string error;
    std::optional<platform::Bundle> app = platform::Bundle::load(appResources, error);
    if (!app) {
        ADD_FAILURE() << "the app's bundle does not load: " << error;
        return platform::Bundle();
    }
    boost::json::array connectTo{":443:127.0.0.1:" + std::to_string(service.httpsPort()),
                                 ":80:127.0.0.1:" + std::to_string(service.httpPort())};
    return app->withIdentifier(identifier)
        .withSetting("httpCAFile", boost::json::string(service.caFile().string()))
        .withSetting("httpConnectTo", std::move(connectTo));
}

void DemoServiceFixture::SetUp() {
    resetSharedInstances();
    loop().useVirtualClock();
    platform::Sandbox::setRoot(sandbox_.path());
    demo_ = sharedDemoService();
    // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs, which is
    // why it checks for null.
    ASSERT_NE(demo_, nullptr);
    demo_->clearRoutes();
    demo_->clearRequests();
    useBundle(bundleIdentifier());
}

void DemoServiceFixture::TearDown() {
    if (demo_ != nullptr) {
        for (const auto& request : demo_->unexpectedRequests()) {
            ADD_FAILURE() << "no route expected " << request.method << " " << request.host
                          << request.target();
        }
        demo_->clearRoutes();
    }
    // What the test left in flight (a picture, a list's next page) is answered here, so that the
    // service has logged it before the next test clears its log and counts its own requests.
    kits::http::settleRequests(support::kWaitTimeoutSeconds, kits::http::DueTimers::leave);
    resetSharedInstances();
    platform::Bundle::setMain(platform::Bundle());
}

platform::Bundle DemoServiceFixture::useBundle(const std::string& identifier) {
    platform::Bundle bundle = demoBundle(*demo_, identifier);
    platform::Bundle::setMain(bundle);
    return bundle;
}

void DemoServiceFixture::forgetStores() {
    // The qualification matters: a bare forgetStores() would find this member first and call
    // itself without end.
    support::forgetStores();
}

std::vector<demo_service::RecordedRequest> DemoServiceFixture::requestsTo(const std::string& path) {
    std::vector<demo_service::RecordedRequest> found;
    for (const auto& request : demo_->requests()) {
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

std::vector<demo_service::RecordedRequest> DemoServiceFixture::requestsTo(const std::string& method,
                                                                          const std::string& path) {
    std::vector<demo_service::RecordedRequest> found = requestsTo(path);
    // Filters the copies that the path overload returned, so the service's own log stays whole.
    std::erase_if(found, [&](const auto& request) { return request.method != method; });
    return found;
}

bool DemoServiceFixture::runUntilRequests(std::size_t count, double realTimeoutSeconds) {
    // Counts every request logged since the log was last cleared, whatever its path, and more than
    // `count` also satisfies it.
    return loop().runUntil([&] { return demo_->requestCount() >= count; }, realTimeoutSeconds);
}

bool DemoServiceFixture::drainAfterRequests(std::size_t count, const std::string& path) {
    return support::drainAfter(
        [&] { return (path.empty() ? demo_->requestCount() : requestsTo(path).size()) >= count; });
}

} // namespace support
