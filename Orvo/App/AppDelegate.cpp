/*
 * Builds the application object and carries process entry up to the launch sequence. The
 * constructor makes the pillar container and reads the first-launch flag before that sequence can
 * store a new one. Once launchApplication has set the delegate, other code reaches the object
 * through current(), which gives null when the delegate is of another type.
 */
#include "App/AppDelegate.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/TextLayoutPreparation.hpp"

namespace orvo {

AppDelegate::AppDelegate()
    : pillarVc(ModuleBuilder::createPillarModule()),
      launchedBefore(platform::UserDefaults::standard().boolForKey(PlainDefaultsKeys::launchedBefore)) {}

AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::current() {
    return dynamic_cast<AppDelegate*>(platform::UIApplication::shared().delegate());
}

ScreenChrome* AppDelegate::screenChrome() {
    return pillarVc.get();
}

std::shared_ptr<platform::PersistentContainer> AppDelegate::persistentContainer() {
    return persistentContainer_.get();
}

std::shared_ptr<AppDelegate> launchApplication(const std::optional<LaunchOptions>& launchOptions) {
    platform::prepareTextLayout();
    registerInterfaceKit();
    auto delegate = std::make_shared<AppDelegate>();
    platform::UIApplication& application = platform::UIApplication::shared();
    // The application gets a bare pointer, which does not keep the object alive; the returned
    // shared_ptr does.
    application.setDelegate(delegate.get());
    delegate->didFinishLaunching(application, launchOptions);
    return delegate;
}

} // namespace orvo
