#pragma once

#include "Shell.hpp"

#include "App/AppDelegate.hpp"
#include "demo_service/DemoService.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
};

// Runs the app the way a phone would, against the demo service started on free loopback ports:
// the app's bundle with its hosts pointed at that service, the installation in its data folder,
// and the application object launched. Adds the phone's events to the shell: open, push,
// background, foreground.
class DemoHost {
public:
    DemoHost() = default;
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    // Starts the service and launches the app; an error text when it cannot.
    std::optional<std::string> start(const DemoOptions& options);
    void registerCommands(Shell& shell);
    // Tells the app it is about to end and stops the service.
    void stop();

private:
    std::unique_ptr<demo_service::DemoService> service_;
    std::shared_ptr<AppDelegate> app_;
    std::filesystem::path freshDataDir_;
    bool virtualClock_ = false;
};

// Runs the main loop until no request of the app is in flight and the queue is empty (bounded in
// real time).
void settleRequests();

} // namespace orvo::sim
