// What a screen reaches of the running application without including the shell: the container's
// pill row (ScreenChrome), the container's routing steps, the cache owner and the orientation lock.
#include "ShellFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/RunningContainer.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"
#include "Classes/CustomView/PopUpAlert.hpp"
#include "Core/Storage/ApplicationContainerOwner.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace orvo {
namespace {

// Exercises the free functions a screen calls against a real application object. A test that never
// calls launch() runs with no application object, which is the state the first test needs.
class ScreenChromeTest : public test::ShellFixture {
protected:
    void TearDown() override {
        // The application was given the raw pointer from app.get(), so it is cleared before app
        // releases the object. In the other order the application could be left pointing at freed
        // memory.
        platform::UIApplication::shared().setDelegate(nullptr);
        app.reset();
        test::ShellFixture::TearDown();
    }

    // The application object with its container on screen, as after launch.
    PillarViewController& launch() {
        registerInterfaceKit();
        app = std::make_shared<AppDelegate>();
        platform::UIApplication::shared().setDelegate(app.get());
        // The container becomes the root of a navigation stack while app->pillarVc goes on sharing
        // it. The delegate is already set here, so the lookups can find the container as soon as
        // launch() returns.
        show(std::make_shared<platform::UINavigationController>(app->pillarVc));
        return *app->pillarVc;
    }

    static std::size_t alertsOver(PillarViewController& pillar) {
        std::size_t count = 0;
        for (const auto& view : pillar.view()->subviews()) {
            // The cast gives null for a view of another type, which adds 0. The loop looks at
            // direct subviews, so an alert nested deeper would not be counted.
            count += dynamic_cast<const PopUpAlert*>(view.get()) != nullptr ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<AppDelegate> app;
};

// The lookups must give null, while the steps that return nothing pass simply by coming back.
TEST_F(ScreenChromeTest, WithoutTheApplicationObjectEveryStepDoesNothing) {
    EXPECT_EQ(screenChrome(), nullptr);
    EXPECT_EQ(runningContainer(), nullptr);
    EXPECT_EQ(containerBrowserDelegate(), nullptr);
    EXPECT_EQ(applicationContainerOwner(), nullptr);
    selectContainerPill(0);
    showAlertOverContainer("Down");
    lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
    EXPECT_FALSE(interfaceIsLandscape()) << "no application object keeps a lock";
}

TEST_F(ScreenChromeTest, TheChromeIsTheRunningContainerAndMovesItsPillRow) {
    auto& pillar = launch();
    // Asserted because the steps below call through this pointer. Casting to the base type keeps
    // the comparison right even where that base sits at another address inside the object.
    ASSERT_EQ(screenChrome(), static_cast<ScreenChrome*>(&pillar));
    EXPECT_EQ(containerBrowserDelegate(), static_cast<SmartWKWebViewControllerDelegate*>(&pillar));
    EXPECT_EQ(applicationContainerOwner().get(), static_cast<PersistentContainerOwner*>(app.get()));

    screenChrome()->setPillarHidden(true);
    EXPECT_TRUE(pillar.isPillarHidden());
    screenChrome()->setPillarHidden(false);
    EXPECT_FALSE(screenChrome()->isPillarHidden());

    // The delegate is still set, so this reaches a second way to null, different from the first
    // test: the application object is found but holds no container.
    app->pillarVc.reset();
    EXPECT_EQ(screenChrome(), nullptr) << "an application object without its container";
}

TEST_F(ScreenChromeTest, ContainerStepsSelectPillsAndShowAlertsOverIt) {
    auto& pillar = launch();
    // Starting on news makes both outcomes visible. Pill 1 must leave the pillar alone, and pill 0
    // must switch it to video, which a start on video could not show.
    pillar.selectPillar(PillarType::news);

    selectContainerPill(1);
    EXPECT_EQ(pillar.selectedCollection(), 1);
    EXPECT_EQ(pillar.activePillar(), PillarType::news) << "a pill other than video only marks";
    selectContainerPill(0);
    EXPECT_EQ(pillar.selectedCollection(), 0);
    EXPECT_EQ(pillar.activePillar(), PillarType::video);

    showAlertOverContainer("Your video was refused");
    EXPECT_EQ(alertsOver(pillar), 1u);
}

TEST_F(ScreenChromeTest, TheOrientationLockIsTheApplicationObjects) {
    launch();
    lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
    EXPECT_EQ(app->orientationLock, static_cast<unsigned>(platform::orientationLandscape));
    EXPECT_TRUE(interfaceIsLandscape());
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    // Reads the lock back through the question the system asks the delegate, not through the
    // field, so the field and the answer are both covered.
    EXPECT_EQ(app->supportedInterfaceOrientations(platform::UIApplication::shared(), nullptr),
              static_cast<unsigned>(platform::orientationPortrait));
    EXPECT_FALSE(interfaceIsLandscape());
}

} // namespace
} // namespace orvo
