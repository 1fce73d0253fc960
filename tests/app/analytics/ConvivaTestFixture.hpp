#pragma once

#include "AnalyticTestFixture.hpp"

#include <string>

namespace analytics_test {

// A fresh installation of the app's bundle (development flavour, version 3.0.0) on Wi-Fi without
// a SIM, with the video-quality service and manager as at first use.
class ConvivaTest : public AnalyticTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs the app's bundle under another identifier (another flavour).
    void useBundleIdentifier(const std::string& identifier);
    static std::string deviceId();
};

} // namespace analytics_test
