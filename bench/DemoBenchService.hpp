#pragma once

#include "demo_service/DemoService.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <boost/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// The demo service on loopback for a benchmark that drives the app: a state folder of its own
// (removed at the end), the real clock, a sandbox, and the app's bundle (development flavour)
// pointed at the service. `error` tells why the service could not be used.
struct DemoBenchService {
    explicit DemoBenchService(const std::string& name)
        : state(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
          demo({demo_service::DemoService::defaultFixturesDir(), state / "demo"}), error(demo.start()) {
        platform::RunLoop::main().useRealClock();
        std::filesystem::create_directories(state / "sandbox");
        platform::Sandbox::setRoot(state / "sandbox");
        if (!error) {
            error = useDemoBundle();
        }
    }

    ~DemoBenchService() {
        demo.stop();
        std::filesystem::remove_all(state);
    }

    DemoBenchService(const DemoBenchService&) = delete;
    DemoBenchService& operator=(const DemoBenchService&) = delete;

    std::filesystem::path state;
    demo_service::DemoService demo;
    std::optional<std::string> error;

private:
    std::optional<std::string> useDemoBundle() {
        std::string message;
        auto bundle =
            platform::Bundle::load(std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources", message);
        if (!bundle) {
            return message;
        }
        boost::json::array connectTo{":443:127.0.0.1:" + std::to_string(demo.httpsPort()),
                                     ":80:127.0.0.1:" + std::to_string(demo.httpPort())};
        platform::Bundle::setMain(bundle->withIdentifier("tv.orvo.app.dev-orvo")
                                      .withSetting("httpCAFile", boost::json::string(demo.caFile().string()))
                                      .withSetting("httpConnectTo", std::move(connectTo)));
        return std::nullopt;
    }
};
