#pragma once

#include "support/AppServiceFixture.hpp"

#include "App/AppDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace launchtest {

// A test of the application object against the demo service: a fresh installation, a fresh UI
// layer and fresh SDK stand-ins on the virtual clock, and the app launched on request.
class LaunchFixture : public support::AppServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    orvo::AppDelegate& launch(const std::optional<orvo::LaunchOptions>& options = std::nullopt);
    // Runs the app until the demo service has answered `count` requests in all, then lets their
    // completions run.
    void answerRequests(std::size_t count);
    // Runs the app until the demo service has logged a request for `path` (other requests, such as
    // the home page's lineups, may come before it) and none is in flight.
    void answerRequestFor(const std::string& path);
    // The key window's root view controller.
    platform::UIViewController* root() const;

    std::shared_ptr<orvo::AppDelegate> app;
};

} // namespace launchtest
