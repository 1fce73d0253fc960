#pragma once

#include "App/AppDelegate.hpp"
#include "demo_service/InProcessService.hpp"

#include <boost/json/object.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvo::sim {

// How `orvo --demo` runs the app.
struct DemoOptions {
    // The installation's folder, kept between runs; a fresh one (removed at the end) when absent.
    std::optional<std::filesystem::path> dataDir;
    // Picks the environment; the bundle's own identifier (production) when absent.
    std::optional<std::string> bundleIdentifier;
    // Scripts run on the virtual clock: `wait` moves time on at once, and every step settles the
    // app's requests before the next command.
    bool virtualClock = false;
    // The payload of the notification the user opened to start the app (a cold start from a push).
    std::optional<boost::json::object> launchNotification;
    // The HTTPS and HTTP ports of a demo service already running with the default state folder
    // (its certificate is there); a service of its own is started when absent.
    std::optional<std::pair<int, int>> servicePorts;
    // A tus server on loopback that the started service passes the video uploads on to.
    std::optional<int> uploadPort;
};

// Runs the app the way a phone would, against the demo service started on free loopback ports (or
// one already running):
// the app's bundle with its hosts pointed at that service, the installation in its data folder,
// and the application object launched. The phone's events (open, push, ...) are commands of the
// command table that act on app().
class DemoHost {
public:
    DemoHost() = default;
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    // Starts the service and launches the app; an error text when it cannot.
    std::optional<std::string> start(const DemoOptions& options);
    // The running app; null before start and after stop.
    AppDelegate* app() const { return app_.get(); }
    bool virtualClock() const { return virtualClock_; }
    // The service started here; null when the app uses one already running.
    demo_service::InProcessService* service() const { return service_.get(); }
    // Tells the app it is about to end: what it stored reaches the disk (once; stop() does it too).
    void terminateApp();
    // True when the app is all the host has: no service of its own to stop, no fresh data folder to
    // remove; the process may then end without taking the app down.
    bool ownsNothingButTheApp() const { return !service_ && freshDataDir_.empty(); }
    // Tells the app it is about to end, takes it down and stops the service.
    void stop();

private:
    std::unique_ptr<demo_service::InProcessService> service_;
    std::shared_ptr<AppDelegate> app_;
    std::filesystem::path freshDataDir_;
    bool virtualClock_ = false;
    bool terminated_ = false;
};

} // namespace orvo::sim
