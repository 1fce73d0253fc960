/*
 * Gives each UI test a clean start: SetUp resets the shared state, points the installation at an
 * empty folder and switches to the virtual clock, and show() then puts a screen up. TearDown drops
 * the window before resetting again.
 */
#include "support/UIKitFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/uikit/CATransaction.hpp"

namespace support {

void resetUIKit() {
    // Every shared instance in use registered its reset with the loop: the application, screen,
    // device, keyboards, picker sources, bar appearance, writing direction, animations.
    platform::RunLoop::main().reset();
}

platform::UIAlertController* presentedAlert(std::initializer_list<const platform::UIViewController*> hosts) {
    for (const auto* host : hosts) {
        if (host == nullptr) {
            continue;
        }
        if (auto* shown = dynamic_cast<platform::UIAlertController*>(host->presentedViewController().get())) {
            return shown;
        }
    }
    return nullptr;
}

void UIKitFixture::SetUp() {
    resetUIKit();
    useFreshSandbox();
    // Must follow the reset, which puts the loop back on the real clock.
    platform::RunLoop::main().useVirtualClock();
}

void UIKitFixture::useFreshSandbox() {
    // emplace destroys the previous sandbox, and its folder, before making the new one.
    sandbox_.emplace();
    platform::Sandbox::setRoot(sandbox_->path());
}

void UIKitFixture::TearDown() {
    // Detaches the screen even if the test still holds its own pointer to the window.
    if (window)
        window->setRootViewController(nullptr);
    window.reset();
    resetUIKit();
}

platform::UIWindow& UIKitFixture::show(std::shared_ptr<platform::UIViewController> root) {
    window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(std::move(root));
    window->makeKeyAndVisible();
    platform::CATransaction::flush();
    return *window;
}

} // namespace support
