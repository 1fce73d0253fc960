/*
 * Starts and ends the app around a test, and turns the loop until the demo service's answers have
 * come through. The delegate made by launch() stays in app until TearDown() releases it, and the
 * waits on the loop have a time limit, so a request that never comes fails the test instead of
 * hanging it.
 */
#include "LaunchFixture.hpp"

#include "kits/http/Provider.hpp"
#include "platform/uikit/TextLayoutPreparation.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "support/WaitTimeout.hpp"

#include <algorithm>

namespace launchtest {

void LaunchFixture::SetUp() {
    support::AppServiceFixture::SetUp();
}

void LaunchFixture::TearDown() {
    // A test may end without having launched, so both the delegate and its window can be null
    // here.
    if (app && app->window) {
        app->window->setRootViewController(nullptr);
    }
    // The shared application outlives the test, so it lets go of the delegate before the delegate
    // is released.
    platform::UIApplication::shared().setDelegate(nullptr);
    app.reset();
    support::AppServiceFixture::TearDown();
}

orvo::AppDelegate& LaunchFixture::launch(const std::optional<orvo::LaunchOptions>& options) {
    app = orvo::launchApplication(options);
    return *app;
}

void LaunchFixture::answerRequests(std::size_t count) {
    ASSERT_TRUE(runUntilRequests(count)) << "the app sent " << demo().requestCount() << " requests";
    ASSERT_TRUE(loop().runUntil([] { return kits::http::Provider::requestsInFlight() == 0; },
                                support::kWaitTimeoutSeconds));
    // The launch's display passes wait for its text set-up; the answers may come first.
    platform::waitForTextLayout();
    loop().runOnce(0);
}

void LaunchFixture::answerRequestFor(const std::string& path) {
    // Takes a fresh copy of the log on each turn, so requests that arrive during the wait are
    // seen.
    const auto logged = [&] {
        const auto requests = demo().requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const auto& request) { return request.path == path; });
    };
    ASSERT_TRUE(loop().runUntil(logged, support::kWaitTimeoutSeconds)) << "no request for " << path;
    EXPECT_TRUE(drain());
}

platform::UIViewController* LaunchFixture::root() const {
    platform::UIWindow* window = platform::UIApplication::shared().keyWindow();
    return window ? window->rootViewController().get() : nullptr;
}

} // namespace launchtest
