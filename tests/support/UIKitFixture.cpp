#include "support/UIKitFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImagePickerController.hpp"
#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarItem.hpp"
#include "platform/uikit/UITextInputMode.hpp"

namespace support {

void resetUIKit() {
    platform::RunLoop::main().reset();
    platform::UIApplication::shared().reset();
    platform::UIScreen::main().reset();
    platform::UIDevice::current().reset();
    platform::UIView::setAnimationMode(platform::UIAnimationMode::immediate);
    platform::UIView::setAppLayoutDirection(platform::UIUserInterfaceLayoutDirection::leftToRight);
    platform::UINavigationBar::appearance() = {};
    platform::UITabBarItem::appearanceTitleTextAttributes().clear();
    platform::UITextInputMode::setActiveInputModes({"en-US"});
    platform::UIImagePickerController::setAvailableSourceTypes(
        {platform::UIImagePickerSourceType::photoLibrary,
         platform::UIImagePickerSourceType::savedPhotosAlbum});
}

void UIKitFixture::SetUp() {
    resetUIKit();
    platform::RunLoop::main().useVirtualClock();
}

void UIKitFixture::TearDown() {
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
