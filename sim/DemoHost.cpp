/*
 * Brings the app up against a demo service and takes it down again. start sets the clock, finds or
 * starts the service, points the app's bundle at its ports and certificate, prepares the data
 * folder and only then launches, because the app reads that global state as it runs. stop works in
 * the opposite direction: app first, then hook and run loop, then service and temporary folder.
 */
#include "DemoHost.hpp"

#include "DemoServiceModule.hpp"
#include "Settle.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <boost/json/array.hpp>

#include <unistd.h>

namespace orvo::sim {

namespace fs = std::filesystem;

namespace {

// The user id keeps people on one machine apart while the path stays the same between runs: user
// 501 gets orvo-demo-service-501.
fs::path defaultStateDir() {
    return fs::temp_directory_path() / ("orvo-demo-service-" + std::to_string(::getuid()));
}

} // namespace

DemoHost::~DemoHost() {
    stop();
}

std::optional<std::string> DemoHost::start(const DemoOptions& options) {
    virtualClock_ = options.virtualClock;
    // The clock is chosen first because the service's schedule below is given the run loop's
    // present time.
    if (virtualClock_) {
        platform::RunLoop::main().useVirtualClock();
    } else {
        platform::RunLoop::main().useRealClock();
    }
    std::pair<int, int> ports;
    fs::path caFile;
    if (options.servicePorts) {
        ports = *options.servicePorts;
        caFile = defaultStateDir() / "demo-ca.pem"; // where the service keeps its certificate
    } else {
        demo_service::InProcessService::Options serviceOptions;
        serviceOptions.stateDir = defaultStateDir();
        if (virtualClock_) {
            serviceOptions.scheduleNow = platform::RunLoop::main().now();
        }
        std::string loadError;
        service_ = makeInProcessService(serviceOptions, loadError);
        if (!service_) {
            return "the demo service did not start: " + loadError;
        }
        if (auto error = service_->start()) {
            return "the demo service did not start: " + *error;
        }
        ports = {service_->httpsPort(), service_->httpPort()};
        if (options.uploadPort)
            service_->forwardUploads(*options.uploadPort);
        caFile = service_->caFile();
    }

    std::string error;
    auto bundle = platform::Bundle::load(ORVO_APP_RESOURCES, error);
    if (!bundle) {
        return "the app's bundle does not load: " + error;
    }
    boost::json::array connectTo{":443:127.0.0.1:" + std::to_string(ports.first),
                                 ":80:127.0.0.1:" + std::to_string(ports.second)};
    platform::Bundle demoBundle =
        bundle->withIdentifier(options.bundleIdentifier.value_or(bundle->identifier()))
            .withSetting("httpCAFile", boost::json::string(caFile.string()))
            .withSetting("httpConnectTo", std::move(connectTo));
    platform::Bundle::setMain(demoBundle);

    fs::path dataDir;
    if (options.dataDir) {
        dataDir = *options.dataDir;
    } else {
        // The member is set only on this branch, so stop deletes this folder and leaves one named
        // by the caller alone. Process ids get reused, hence the removal of leftovers first.
        freshDataDir_ = fs::temp_directory_path() / ("orvo-demo-data-" + std::to_string(::getpid()));
        fs::remove_all(freshDataDir_);
        dataDir = freshDataDir_;
    }
    std::error_code made;
    fs::create_directories(dataDir, made);
    if (made) {
        return "cannot make the data folder " + dataDir.string() + ": " + made.message();
    }
    platform::Sandbox::setRoot(dataDir);
    platform::UserDefaults::resetStandard();

    // What is on screen waits for the app's requests in flight, in both clocks.
    setSettleHook([] { settleRequests(); });
    std::optional<LaunchOptions> launchOptions;
    if (options.launchNotification) {
        launchOptions = LaunchOptions{boost::json::value(*options.launchNotification)};
    }
    app_ = launchApplication(launchOptions);
    terminated_ = false;
    settleScreen();
    return std::nullopt;
}

void DemoHost::terminateApp() {
    if (app_ && !terminated_) {
        // Set before the call, so a second call, even one made during termination, does nothing;
        // start clears it for the next app.
        terminated_ = true;
        platform::UIApplication::shared().terminate();
    }
}

void DemoHost::stop() {
    // Each part is checked before it is taken down, so this also works after a start that failed
    // halfway and when the destructor calls it again.
    if (app_) {
        terminateApp();
        if (app_->window) {
            app_->window->setRootViewController(nullptr);
        }
        platform::UIApplication::shared().setDelegate(nullptr);
        app_.reset();
    }
    setSettleHook({});
    platform::RunLoop::main().reset();
    if (service_) {
        service_->stop();
        service_.reset();
    }
    if (!freshDataDir_.empty()) {
        std::error_code ignored;
        // The error_code form reports failure without a filesystem exception, which must not leave
        // the destructor that calls stop.
        fs::remove_all(freshDataDir_, ignored);
        freshDataDir_.clear();
    }
}

} // namespace orvo::sim
