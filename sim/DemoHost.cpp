#include "DemoHost.hpp"

#include "ChatCommands.hpp"
#include "DeviceCommands.hpp"
#include "ScreenCommands.hpp"
#include "WebCommands.hpp"

#include "kits/http/Provider.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/notifications/RemoteNotificationDelivery.hpp"
#include "platform/uikit/UIApplication.hpp"

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace orvo::sim {

namespace fs = std::filesystem;

namespace {

// Bounds every wait for the app's requests, in real seconds.
constexpr double requestTimeoutSeconds = 15;
// Virtual time moves in steps of this size, so work due in between runs in order.
constexpr double virtualStepSeconds = 0.1;

fs::path defaultStateDir() {
    return fs::temp_directory_path() / ("orvo-demo-service-" + std::to_string(::getuid()));
}

CommandResult openURL(AppDelegate& app, const std::string& argument) {
    std::string url = unquote(argument);
    if (url.empty()) {
        return CommandResult::failure("usage: open URL");
    }
    app.openURL(url, std::map<std::string, std::string>{});
    settleScreen();
    return CommandResult::ok();
}

CommandResult push(const std::weak_ptr<AppDelegate>& app, const std::string& argument) {
    std::string path = unquote(argument);
    if (path.empty()) {
        return CommandResult::failure("usage: push PAYLOAD.json");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return CommandResult::failure("cannot read payload: " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    boost::json::value payload = boost::json::parse(text.str(), error);
    if (error || !payload.is_object()) {
        return CommandResult::failure("not a JSON object: " + path);
    }
    // The system takes the payload through the service extension (as a separate program sharing
    // the App Group folder), hands it to the app, shows it (in front: through the app's delegate),
    // and the user opens it.
    platform::NotificationExtensionHost host(platform::Sandbox::root() / "AppGroup");
    std::optional<platform::ServiceExtensionOutcome> outcome;
    platform::RemoteNotificationDelivery::deliver(
        host, payload.get_object(), true,
        [app](const boost::json::object& content) {
            if (auto delegate = app.lock()) {
                delegate->didReceiveRemoteNotification(content, [] {});
            }
        },
        [&outcome](const boost::json::object&, platform::ServiceExtensionOutcome result) {
            outcome = result;
        });
    platform::RunLoop::main().runUntil([&] { return outcome.has_value(); },
                                       platform::NotificationExtensionHost::kServiceTimeLimitSeconds + 5);
    settleScreen();
    return CommandResult::ok();
}

CommandResult moveTo(platform::UIApplicationState state) {
    platform::UIApplication::shared().setApplicationState(state);
    settleScreen();
    return CommandResult::ok();
}

CommandResult virtualWait(const std::string& argument) {
    std::string text = unquote(argument);
    char* end = nullptr;
    double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || seconds < 0) {
        return CommandResult::failure("usage: wait SECONDS");
    }
    platform::RunLoop& loop = platform::RunLoop::main();
    for (double left = seconds; left > 1e-9; left -= virtualStepSeconds) {
        loop.advance(std::min(left, virtualStepSeconds));
        settleRequests();
    }
    settleScreen();
    return CommandResult::ok();
}

} // namespace

void settleRequests() {
    platform::RunLoop& loop = platform::RunLoop::main();
    auto idle = [] { return kits::http::Provider::requestsInFlight() == 0; };
    // A completion may queue work that sends the next request (a token, then the call it was
    // fetched for): settle again until a pass ends with nothing in flight.
    for (int pass = 0; pass < 20; ++pass) {
        if (!loop.runUntil(idle, requestTimeoutSeconds)) {
            return;
        }
        loop.runOnce(0);
        if (idle()) {
            return;
        }
    }
}

DemoHost::~DemoHost() {
    stop();
}

std::optional<std::string> DemoHost::start(const DemoOptions& options) {
    demo_service::DemoService::Options serviceOptions;
    serviceOptions.stateDir = defaultStateDir();
    service_ = std::make_unique<demo_service::DemoService>(serviceOptions);
    if (auto error = service_->start()) {
        return "the demo service did not start: " + *error;
    }

    std::string error;
    auto bundle = platform::Bundle::load(ORVO_APP_RESOURCES, error);
    if (!bundle) {
        return "the app's bundle does not load: " + error;
    }
    boost::json::array connectTo{":443:127.0.0.1:" + std::to_string(service_->httpsPort()),
                                 ":80:127.0.0.1:" + std::to_string(service_->httpPort())};
    platform::Bundle demoBundle =
        bundle->withIdentifier(options.bundleIdentifier.value_or(bundle->identifier()))
            .withSetting("httpCAFile", boost::json::string(service_->caFile().string()))
            .withSetting("httpConnectTo", std::move(connectTo));
    platform::Bundle::setMain(demoBundle);

    fs::path dataDir;
    if (options.dataDir) {
        dataDir = *options.dataDir;
    } else {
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

    virtualClock_ = options.virtualClock;
    if (virtualClock_) {
        platform::RunLoop::main().useVirtualClock();
        setSettleHook(settleRequests);
    } else {
        platform::RunLoop::main().useRealClock();
    }
    app_ = launchApplication();
    settleScreen();
    return std::nullopt;
}

void DemoHost::registerCommands(Shell& shell) {
    std::weak_ptr<AppDelegate> app = app_;
    shell.registerCommand("open", "open URL               open an address in the app (deep link)",
                          [app](const std::string& argument) {
                              auto delegate = app.lock();
                              return delegate ? openURL(*delegate, argument)
                                              : CommandResult::failure("the app is not running");
                          });
    shell.registerCommand("push", "push PAYLOAD.json      a push notification arrives and is opened",
                          [app](const std::string& argument) {
                              auto delegate = app.lock();
                              return delegate ? push(app, argument)
                                              : CommandResult::failure("the app is not running");
                          });
    shell.registerCommand(
        "background", "background             the app goes to the background",
        [](const std::string&) { return moveTo(platform::UIApplicationState::background); });
    shell.registerCommand("foreground", "foreground             the app comes back to the front",
                          [](const std::string&) { return moveTo(platform::UIApplicationState::active); });
    registerWebCommands(shell);
    registerDeviceCommands(shell);
    registerChatCommands(shell, *service_);
    if (virtualClock_) {
        shell.registerCommand("wait", "wait SECONDS           let the app run for that long (virtual time)",
                              virtualWait);
    }
}

void DemoHost::stop() {
    if (app_) {
        app_->applicationWillTerminate(platform::UIApplication::shared());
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
        fs::remove_all(freshDataDir_, ignored);
        freshDataDir_.clear();
    }
}

} // namespace orvo::sim
