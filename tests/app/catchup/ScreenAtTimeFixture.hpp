#pragma once

#include "support/ScriptedAppFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>

namespace orvo::testing {

// A plain screen in a visible window, its requests answered by a script, on the virtual clock started at
// `start` (seconds since 1970) in UTC: what the catch-up modals are presented over.
class ScreenAtTimeFixture : public support::ScriptedAppFixture {
protected:
    explicit ScreenAtTimeFixture(double start) : start_(start) {}

    void SetUp() override {
        ScriptedAppFixture::SetUp();
        platform::RunLoop::main().useVirtualClock(start_);
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        screen = std::make_shared<platform::UIViewController>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window->setRootViewController(nullptr);
        window.reset();
        screen.reset();
        platform::Locale::resetCurrent();
        ScriptedAppFixture::TearDown();
    }

    std::shared_ptr<platform::UIViewController> screen;
    std::shared_ptr<platform::UIWindow> window;

private:
    double start_;
};

} // namespace orvo::testing
