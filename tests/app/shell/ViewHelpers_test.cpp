/*
 * Puts the small view helpers through their cases: gradient points and the layers built from them,
 * the check for an own web address, and two lookups that go from a controller to the screen on top
 * and from the application to its root tab bar. The gradient point cases need no fixture and run
 * as a plain test; the others run on ShellFixture. The lookup of the root tab bar goes through the
 * shared application, so the test that gives the application a delegate takes it away again before
 * it ends.
 */
#include "ShellFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/Routing/ViewControllerLookup.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "ScreenKit/Helpers/GlobalController.hpp"
#include "ScreenKit/Helpers/GradientPoint.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using platform::CGPoint;

TEST(GradientPointTest, NinePointsAndTheLayerMadeFromThem) {
    const std::pair<GradientPoint, CGPoint> cases[] = {
        {GradientPoint::topLeading, {0, 0}},     {GradientPoint::leading, {0, 0.5}},
        {GradientPoint::bottomLeading, {0, 1}},  {GradientPoint::top, {0.5, 0}},
        {GradientPoint::center, {0.5, 0.5}},     {GradientPoint::bottom, {0.5, 1}},
        {GradientPoint::topTrailing, {1, 0}},    {GradientPoint::trailing, {1, 0.5}},
        {GradientPoint::bottomTrailing, {1, 1}},
    };
    // The rows share one check, so the enum's number is printed to tell which point failed.
    for (auto [gradientPoint, expected] : cases) {
        EXPECT_EQ(point(gradientPoint), expected) << static_cast<int>(gradientPoint);
    }
    auto layer =
        makeGradientLayer(GradientPoint::top, GradientPoint::bottom,
                          {platform::UIColor::black(), platform::UIColor::red(), platform::UIColor::white()},
                          platform::CAGradientLayer::Type::axial);
    EXPECT_EQ(layer->startPoint, (CGPoint{0.5, 0}));
    EXPECT_EQ(layer->endPoint, (CGPoint{0.5, 1}));
    EXPECT_EQ(layer->colors.size(), 3u);
    EXPECT_EQ(layer->locations, (std::vector<double>{0, 1, 2}));
}

class ViewHelpersTest : public test::ShellFixture {};

TEST_F(ViewHelpersTest, GradientBackgroundReplacesTheFormerGradient) {
    auto view = std::make_shared<platform::UIView>(platform::CGRect{0, 0, 120, 40});
    // The subview brings a layer of its own. Without it the test could not see that the gradient
    // goes in beneath the view's content rather than on top.
    view->addSubview(std::make_shared<platform::UIView>());
    GlobalController::setGradientBackground(*view, {platform::UIColor::red(), platform::UIColor::blue()}, 8);
    // Same view and radius but other colours, so that the black found at the front below can come
    // only from this second call.
    GlobalController::setGradientBackground(*view, {platform::UIColor::black(), platform::UIColor::white()},
                                            8);

    const auto& sublayers = view->layer()->sublayers();
    // One layer for the subview and one for the gradient; a first gradient left in place would
    // make it three.
    ASSERT_EQ(sublayers.size(), 2u);
    auto* gradient = dynamic_cast<platform::CAGradientLayer*>(sublayers.front().get());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->colors.front(), platform::UIColor::black());
    EXPECT_EQ(gradient->startPoint, (CGPoint{0.25, 0.25}));
    EXPECT_EQ(gradient->endPoint, (CGPoint{1, 1}));
    EXPECT_EQ(gradient->bounds(), (platform::CGRect{0, 0, 120, 40}));
    EXPECT_EQ(gradient->cornerRadius(), 8);
    // A corner radius by itself rounds a layer's background and border; what is drawn inside is
    // cut at the corners only with masksToBounds, hence the check on both layers.
    EXPECT_TRUE(gradient->masksToBounds());
    EXPECT_TRUE(view->layer()->masksToBounds());
}

TEST_F(ViewHelpersTest, OwnWebAddressOnlyInItsFourForms) {
    // The bundle's main web-site host is "www.orvo.example".
    const std::pair<const char*, bool> cases[] = {
        {"https://www.orvo.example", true},
        {"https://www.orvo.example/", true},
        {"https://orvo.example", true},
        {"https://orvo.example/", true},
        {"http://www.orvo.example", false},
        {"https://www.orvo.example/news", false},
        {"https://www.orvo.example.evil.test", false},
        {"https://WWW.orvo.example", false},
        {"", false},
    };
    for (auto [address, own] : cases) {
        EXPECT_EQ(GlobalController::isOwnWebAddress(address), own) << address;
    }
}

TEST_F(ViewHelpersTest, TopViewControllerFollowsStacksTabsAndPresentations) {
    EXPECT_EQ(topViewController(nullptr), nullptr);
    auto tabs = std::make_shared<platform::UITabBarController>();
    auto first = std::make_shared<platform::UIViewController>();
    auto pushed = std::make_shared<platform::UIViewController>();
    auto stack = std::make_shared<platform::UINavigationController>(first);
    tabs->setViewControllers({stack, std::make_shared<platform::UIViewController>()});
    show(tabs);
    // The way down is tab bar, then its selected first tab, then the top of that stack, so the
    // push below changes the answer while the tab bar stays the same.
    EXPECT_EQ(topViewController(tabs.get()), first.get());
    stack->pushViewController(pushed, false);
    EXPECT_EQ(topViewController(tabs.get()), pushed.get());
    // Presentations chain on from a screen that is not a container.
    auto plain = std::make_shared<platform::UIViewController>();
    show(plain);
    auto modal = std::make_shared<platform::UIViewController>();
    plain->present(modal, false);
    auto overModal = std::make_shared<platform::UIViewController>();
    modal->present(overModal, false);
    // Two presentations deep: a lookup that took one step and stopped would give modal.
    EXPECT_EQ(topViewController(plain.get()), overModal.get());
}

TEST_F(ViewHelpersTest, RootTabBarOnlyWhenItIsTheWindowsRoot) {
    EXPECT_EQ(rootTabBarController(), nullptr);
    auto delegate = std::make_shared<AppDelegate>();
    platform::UIApplication::shared().setDelegate(delegate.get());
    delegate->window = std::make_shared<platform::UIWindow>();
    delegate->window->setRootViewController(
        std::make_shared<platform::UINavigationController>(std::make_shared<platform::UIViewController>()));
    // The window has a root by now, but of another type, which must give null and not a wrongly
    // typed pointer.
    EXPECT_EQ(rootTabBarController(), nullptr);
    auto tabs = std::make_shared<TabBarViewController>();
    delegate->window->setRootViewController(tabs);
    EXPECT_EQ(rootTabBarController(), tabs.get());
    // The application was handed a bare pointer to an object this test owns, so it has to be
    // cleared before the delegate is destroyed. The checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached.
    platform::UIApplication::shared().setDelegate(nullptr);
}

} // namespace
} // namespace orvo
