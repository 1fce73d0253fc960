#pragma once

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"

#include <gtest/gtest.h>

namespace orvo::testing {

// 2023-11-14 22:13:20 UTC, 2023-11-15 05:13:20 in Jakarta: "now" on the virtual clock.
constexpr double virtualNow = 1700000000;

// A device in `locale` and `timeZone` whose clock stands at virtualNow; the device's settings
// and the run loop are put back afterwards.
class DeviceSettings : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RunLoop::main().reset();
        platform::RunLoop::main().useVirtualClock(virtualNow);
        setDevice("en_US", "Asia/Jakarta");
    }
    void TearDown() override {
        platform::Locale::setCurrent(savedLocale_);
        platform::TimeZone::setCurrent(savedZone_);
        platform::RunLoop::main().reset();
    }

    static void setDevice(const char* locale, const char* timeZone) {
        platform::Locale::setCurrent(platform::Locale(locale));
        platform::TimeZone::setCurrent(platform::TimeZone::named(timeZone).value());
    }

private:
    platform::Locale savedLocale_ = platform::Locale::current();
    platform::TimeZone savedZone_ = platform::TimeZone::current();
};

} // namespace orvo::testing
