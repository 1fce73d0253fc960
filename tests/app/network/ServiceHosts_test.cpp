#include "Core/Network/ServiceHosts.hpp"

#include "platform/foundation/Bundle.hpp"
#include "support/TestSandbox.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace orvo {
namespace {

// A main bundle whose hosts are the production service's and a demo host reached on its own port.
class ServiceHostsTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("Info.json", R"({"identifier": "tv.orvo.app", "shortVersion": "3.0.0", "build": "1"})");
        write("ServiceHosts.json", R"({"production": {"api": "api.orvo.example", "www": "WWW.orvo.example"},
                                       "demo": {"api": "demo.orvo.example:8443"}})");
        write("Settings.json", "{}");
        std::string error;
        auto bundle = platform::Bundle::load(folder.path(), error);
        ASSERT_TRUE(bundle) << error;
        platform::Bundle::setMain(*bundle);
    }
    void TearDown() override { platform::Bundle::setMain(platform::Bundle()); }

    void write(const char* name, const char* text) { std::ofstream(folder / name) << text; }

    support::TestSandbox folder;
};

TEST_F(ServiceHostsTest, CredentialsGoOnlyToTheExactOriginsTheServiceUses) {
    const struct {
        const char* address;
        bool mayCarry;
    } cases[] = {
        {"https://api.orvo.example/api/v1", true},
        {"https://API.orvo.example/api/v1", true},     // hosts compare without case
        {"https://www.orvo.example/x", true},          // a name listed in capitals
        {"https://api.orvo.example:443/api/v1", true}, // HTTPS's own port, written
        {"https://www.orvo.example:8443/x", false},    // an own host on another port
        {"https://api.orvo.example:444/x", false},
        {"https://api.orvo.example:80/x", false},
        {"http://api.orvo.example/x", false}, // not over HTTPS
        {"http://api.orvo.example:443/x", false},
        {"https://demo.orvo.example:8443/x", true}, // a host listed with its port: that port only
        {"https://demo.orvo.example/x", false},
        {"https://demo.orvo.example:443/x", false},
        {"https://demo.orvo.example:8444/x", false},
        {"https://evil.example/?h=api.orvo.example", false},
        {"https://api.orvo.example.evil.example/x", false},
        {"https://user@evil.example:8443/x", false},
        {"not a url", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServiceHosts::mayCarryCredentials(c.address), c.mayCarry) << c.address;
    }
}

TEST_F(ServiceHostsTest, TheListedNamesKeepTheirPorts) {
    EXPECT_EQ(ServiceHosts::all(),
              (std::vector<std::string>{"api.orvo.example", "demo.orvo.example:8443", "www.orvo.example"}));
    EXPECT_TRUE(ServiceHosts::contains("Demo.orvo.example"));
    EXPECT_FALSE(ServiceHosts::contains("demo.orvo.example:8443"));
    EXPECT_FALSE(ServiceHosts::contains(""));
}

} // namespace
} // namespace orvo
