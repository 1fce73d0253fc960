#pragma once

#include "support/TestSandbox.hpp"

#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>

namespace support {

// Puts the UI layer back to its start (and with it every shared instance: the main run loop's
// reset, see SharedInstances.hpp): no windows, nothing recorded by the application, the default
// screen, device, keyboards, picker sources, bar appearance and writing direction, animations
// that end at once, and an empty main run loop. Registered interface files, catalogue images and
// font names stay.
void resetUIKit();

// The alert presented by the first of `hosts` that presents one (a screen, then the navigation
// controller around it); null when none does.
platform::UIAlertController* presentedAlert(std::initializer_list<const platform::UIViewController*> hosts);

// A test with a fresh UI layer on the virtual clock and a fresh sandbox as the installation's
// root, and a helper that shows a screen in a visible key window. What the screens keep (the
// defaults, files) stays in the test's own sandbox, which goes when the test object does: after
// the test's own members, whose last words may still write there.
class UIKitFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `root` the root of a new visible key window and lays the window out.
    platform::UIWindow& show(std::shared_ptr<platform::UIViewController> root);

    // A new empty sandbox as the installation's root, the one before removed.
    void useFreshSandbox();
    const TestSandbox& sandbox() const { return *sandbox_; }

    std::shared_ptr<platform::UIWindow> window;

private:
    std::optional<TestSandbox> sandbox_;
};

} // namespace support
