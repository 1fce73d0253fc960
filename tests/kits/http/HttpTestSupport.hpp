#pragma once

#include "kits/http/Provider.hpp"

#include "demo_service/DemoService.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "TestPaths.hpp"
#include "support/WaitTimeout.hpp"
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace httptest {

// A loopback TCP port that listens but never accepts: connections open, nothing answers.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 4) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { close(); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    // Stops listening; the port then refuses connections.
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Sends a target and runs the main loop until its completion has run.
inline std::optional<kits::http::Result> send(kits::http::Provider& provider,
                                              const kits::http::Target& target,
                                              kits::http::Provider::Plugins plugins = {},
                                              double timeout = support::kWaitTimeoutSeconds) {
    std::optional<kits::http::Result> result;
    provider.request(
        target, [&](const kits::http::Result& r) { result = r; }, std::move(plugins));
    platform::RunLoop::main().runUntil([&] { return result.has_value(); }, timeout);
    return result;
}

// Tests that talk to the demo service over HTTPS with the service's own host names.
class DemoServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        demo_service::DemoService::Options options;
        options.fixturesDir.clear();
        options.stateDir = std::filesystem::path(ORVO_BINARY_DIR) / "demo-service-state";
        service_ = std::make_unique<demo_service::DemoService>(options);
        auto error = service_->start();
        ASSERT_FALSE(error) << *error;
    }
    static void TearDownTestSuite() { service_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(service_ && service_->isRunning());
        service_->clearRoutes();
        service_->clearRequests();
        platform::RunLoop::main().reset();
    }
    void TearDown() override { platform::RunLoop::main().reset(); }

    // Trusts the demo CA and leads the service's host names to its loopback ports.
    static kits::http::TransportSettings demoSettings() {
        kits::http::TransportSettings settings;
        settings.caFile = service_->caFile().string();
        settings.connectTo = {":443:127.0.0.1:" + std::to_string(service_->httpsPort()),
                              ":80:127.0.0.1:" + std::to_string(service_->httpPort())};
        return settings;
    }

    static std::unique_ptr<demo_service::DemoService> service_;
};

inline std::unique_ptr<demo_service::DemoService> DemoServiceTest::service_;

} // namespace httptest
