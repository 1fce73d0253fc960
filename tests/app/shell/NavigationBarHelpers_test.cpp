/*
 * Exercises the free functions that dress a navigation bar and move the stack: the sub-page bar
 * with its back button, the logo bar, the search and sign-in taps and the pop to the root. Each
 * test gets a new navigation controller with a plain root screen, calls a function or presses the
 * back button, and reads the result from the stack, the navigation items and the calls recorded by
 * the shared AnalyticsService. The kind of the screen that set up its bar last sits in one shared
 * value, navigationAnalyticsType(), so the order of the set-up calls decides which back event is
 * sent.
 */
#include "ShellFixture.hpp"

#include "App/AppDelegate.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBar.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

class NavigationBarHelpersTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        // Registers the logo only when the lookup by name finds none. LogoBarShowsOnlyTheLogo
        // expects an image with this name in the bar.
        if (!platform::UIImage::named("ic_orvo_logo")) {
            platform::UIImage::registerNamed("ic_orvo_logo", {24, 24});
        }
        // Bar set-up overwrites this shared kind, so without the reset a value left by one test
        // would carry over into the next.
        navigationAnalyticsType() = TypeAnalytic::other;
        root = std::make_shared<platform::UIViewController>();
        navigation = std::make_shared<platform::UINavigationController>(root);
        show(navigation);
    }

    // A stack of root, middle and top, with the bar set up on top.
    platform::UIViewController& pushTwo(bool isRootBack, TypeAnalytic type) {
        // Neither push is animated, so the stack already holds three controllers when the bar is
        // set up.
        navigation->pushViewController(std::make_shared<platform::UIViewController>(), false);
        auto top = std::make_shared<platform::UIViewController>();
        navigation->pushViewController(top, false);
        setupNavigationBar(*top, "History", isRootBack, type);
        // The stack keeps the screen alive after the local pointer goes. Once the screen is popped
        // the reference may dangle, so callers read only the stack after pressing back.
        return *top;
    }

    // Returns the names in call order, counted from the last reset() of the service. Tests compare
    // the whole list, so an extra or repeated event fails as well as a missing one.
    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        return names;
    }

    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(NavigationBarHelpersTest, SubPageBarHasTheBackButtonAndTheTitle) {
    auto& screen = pushTwo(true, TypeAnalytic::history);

    EXPECT_EQ(navigationAnalyticsType(), TypeAnalytic::history);
    EXPECT_EQ(screen.navigationItem().title(), "");
    auto& bar = navigation->navigationBar();
    EXPECT_EQ(bar.barTintColor(), platform::UIColor::rgb255(58, 58, 58));
    EXPECT_EQ(bar.tintColor(), platform::UIColor::white());
    EXPECT_FALSE(bar.isTranslucent());
    EXPECT_FALSE(navigation->isNavigationBarHidden());

    auto back = screen.navigationItem().leftBarButtonItem();
    // An assertion is used here because the lines after it dereference the item; an expectation
    // would let the test run on into a null pointer.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tag(), 1);
    ASSERT_TRUE(back->image());
    EXPECT_EQ(back->image()->name(), "ic_back_white");
    // A template image is painted in the tint colour, so the white tint checked next is what makes
    // the arrow white.
    EXPECT_EQ(back->image()->renderingMode(), platform::UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(back->tintColor(), platform::UIColor::white());

    // The cast gives null both when there is no title view and when it is some other kind of view,
    // so the next assertion covers both.
    auto* title = dynamic_cast<platform::UILabel*>(screen.navigationItem().titleView().get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "History");
    EXPECT_EQ(title->textColor(), platform::UIColor::white());
    EXPECT_EQ(title->font().pointSize(), 14);
}

// What a person sees of the bar: the title as wide as its text, centred, and the back arrow.
TEST_F(NavigationBarHelpersTest, TheTitleAndTheBackArrowAreDrawnInTheBar) {
    // Titles of different lengths share one bar, so a width or position left over from the
    // previous pass would show up as a mismatch.
    for (const char* text : {"History", "Phone Number", "Continue Watch"}) {
        navigation->popToRootViewController(false);
        navigation->pushViewController(std::make_shared<platform::UIViewController>(), false);
        auto top = std::make_shared<platform::UIViewController>();
        navigation->pushViewController(top, false);
        setupNavigationBar(*top, text, false, TypeAnalytic::other);
        auto& bar = navigation->navigationBar();
        // Frames are read straight away, so the layout pass is forced here instead of waiting for
        // the next display update.
        bar.setNeedsLayout();
        bar.layoutIfNeeded();

        auto* title = dynamic_cast<platform::UILabel*>(top->navigationItem().titleView().get());
        ASSERT_NE(title, nullptr);
        // The label must sit directly in the bar, since its frame is compared with the bar's
        // bounds below and both have to be in the same coordinates.
        ASSERT_EQ(title->superview(), &bar) << text;
        // The size fitted to zero serves as the natural size of the text. Its width must be above
        // zero, or an empty label would pass the equality check with 0 on both sides.
        const platform::CGSize fitted = title->sizeThatFits({0, 0});
        EXPECT_GT(fitted.width, 0) << text;
        EXPECT_EQ(title->frame().size.width, fitted.width) << text;
        EXPECT_GT(title->frame().size.height, 0) << text;
        // One point of slack allows for rounding: in a bar 375 wide the middle is 187.5, and a
        // title centred on 187 or 188 passes.
        EXPECT_NEAR(title->frame().midX(), bar.bounds().midX(), 1) << text;

        bool arrowShown = false;
        for (const auto& view : bar.subviews()) {
            auto* button = dynamic_cast<platform::UIButton*>(view.get());
            // A button counts as the arrow only if it is visible, ends at or before the left edge
            // of the title and carries the back image, so an arrow under the title does not count.
            if (button && !button->isHidden() && button->frame().maxX() <= title->frame().minX() &&
                button->image(platform::normal) &&
                button->image(platform::normal)->name() == "ic_back_white") {
                arrowShown = true;
            }
        }
        EXPECT_TRUE(arrowShown) << text;
    }
}

TEST_F(NavigationBarHelpersTest, BackButtonPopsOneOrToTheRoot) {
    for (bool isRootBack : {false, true}) {
        // Each pass starts from the root alone, so the button is pressed with three controllers on
        // the stack: popping one leaves 2, popping to the root leaves 1.
        navigation->popToRootViewController(false);
        auto& screen = pushTwo(isRootBack, TypeAnalytic::other);
        screen.navigationItem().leftBarButtonItem()->performAction();
        EXPECT_EQ(navigation->viewControllers().size(), isRootBack ? 1u : 2u) << isRootBack;
    }
}

TEST_F(NavigationBarHelpersTest, BackEventFollowsTheLastScreenThatSetUpItsBar) {
    // A null event means that the kind sends nothing and prints a "no analytic" line instead.
    const std::pair<TypeAnalytic, const char*> cases[] = {
        {TypeAnalytic::history, "account_history_back_clicked"},
        {TypeAnalytic::continueWatching, "account_continue_watching_back_clicked"},
        {TypeAnalytic::mytList, "account_mylist_back_clicked"},
        {TypeAnalytic::tnc, "account_tnc_back_clicked"},
        {TypeAnalytic::privacyPolicy, "account_privacy_policy_back_clicked"},
        {TypeAnalytic::contactUs, "account_contact_us_back_clicked"},
        {TypeAnalytic::editProfile, "account_edit_profile_back_clicked"},
        {TypeAnalytic::home, nullptr},
        {TypeAnalytic::other, nullptr},
    };
    for (auto [type, event] : cases) {
        navigation->popToRootViewController(false);
        // The button is made for the history kind in every row. Had it kept its own kind, each row
        // would send account_history_back_clicked, and the rows after the first would fail.
        auto& screen = pushTwo(false, TypeAnalytic::history);
        auto back = screen.navigationItem().leftBarButtonItem();
        // Another screen sets up its bar later: its kind decides the event.
        setupNavigationBar(*root, "Other", false, type);
        // Cleared after both set-ups and just before the press, so the list holds only what the
        // press itself logs.
        platform::AnalyticsService::shared().reset();
        // The capture surrounds the press alone and is ended before the checks, so the text
        // searched below can only come from the back action.
        testing::internal::CaptureStdout();
        back->performAction();
        std::string printed = testing::internal::GetCapturedStdout();
        if (event) {
            EXPECT_EQ(loggedEvents(), std::vector<std::string>{event}) << rawValue(type);
        } else {
            EXPECT_TRUE(loggedEvents().empty()) << rawValue(type);
            EXPECT_NE(printed.find("no analytic"), std::string::npos);
        }
    }
}

TEST_F(NavigationBarHelpersTest, BackButtonShowsTheShortVideoTabBarAgain) {
    auto delegate = std::make_shared<AppDelegate>();
    platform::UIApplication::shared().setDelegate(delegate.get());
    // The flag and the bar both start out hidden, so the two checks below pass only if the press
    // changes each of them.
    delegate->pillarVc->isTabBarTalentHidden = true;
    delegate->pillarVc->ugcVc()->tabBar().setHidden(true);

    // These screens go onto the fixture's own navigation controller, whose root is a plain screen,
    // and not into the delegate's container.
    pushTwo(false, TypeAnalytic::other).navigationItem().leftBarButtonItem()->performAction();

    EXPECT_FALSE(delegate->pillarVc->isTabBarTalentHidden);
    EXPECT_FALSE(delegate->pillarVc->ugcVc()->tabBar().isHidden());
    // The application was handed a raw pointer, so it is cleared before the local delegate is
    // destroyed at the end of the test.
    platform::UIApplication::shared().setDelegate(nullptr);
}

TEST_F(NavigationBarHelpersTest, LogoBarShowsOnlyTheLogo) {
    setupLogoNavigationBar(*root);
    EXPECT_EQ(root->navigationItem().title(), "");
    EXPECT_EQ(navigation->navigationBar().barTintColor(), platform::UIColor::black());
    // Asserting one item also keeps front() below from running on an empty list.
    ASSERT_EQ(root->navigationItem().leftBarButtonItems().size(), 1u);
    auto* logo = dynamic_cast<platform::UIImageView*>(
        root->navigationItem().leftBarButtonItems().front()->customView().get());
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->image());
    EXPECT_EQ(logo->image()->name(), "ic_orvo_logo");
    EXPECT_EQ(logo->contentMode(), platform::UIViewContentMode::scaleAspectFit);
}

TEST_F(NavigationBarHelpersTest, SearchButtonsOpenTheSearchScreenAndSendTheirEvent) {
    // The three taps share one signature, so a plain function pointer is enough to run them
    // through the same checks.
    const std::pair<void (*)(platform::UIViewController&), const char*> cases[] = {
        {didTapSearchButtonHome, "search_clicked"},
        {didTapSearchButtonExclusive, "exclusive_library_clicked"},
        {didTapSearchButtonLibrary, "library_search_form_clicked"},
    };
    for (auto [tap, event] : cases) {
        // Removes the search screen of the previous pass, so the one found on top must come from
        // this tap.
        navigation->popToRootViewController(false);
        platform::AnalyticsService::shared().reset();
        tap(*root);
        auto* search = dynamic_cast<ExploreSearchViewController*>(navigation->topViewController());
        ASSERT_NE(search, nullptr) << event;
        // An unset genre is not the same as genre 0, which the container's search button passes in
        // PillarViewControllerTest.
        EXPECT_FALSE(search->genreId.has_value());
        EXPECT_EQ(search->searchKeyword, "");
        EXPECT_EQ(loggedEvents(), std::vector<std::string>{event});
    }
}

TEST_F(NavigationBarHelpersTest, SignInAndPopToRootMoveTheStack) {
    didTapSignInButton(*root);
    ASSERT_NE(dynamic_cast<LoginNewViewController*>(navigation->topViewController()), nullptr);
    // Tapping again from the sign-in screen still pushes, so the stack becomes the root plus two
    // screens, 3 in all.
    didTapSignInButton(*navigation->topViewController());
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    popToRoot(*navigation->topViewController());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// Without a navigation controller the moves do nothing, yet the events are still sent: first the
// search event, then the back event for the contactUs kind. Sign-in and popToRoot add none.
TEST_F(NavigationBarHelpersTest, ScreenWithoutNavigationControllerStaysPut) {
    auto alone = std::make_shared<platform::UIViewController>();
    setupNavigationBar(*alone, "Contact Us", false, TypeAnalytic::contactUs);
    didTapSignInButton(*alone);
    didTapSearchButtonHome(*alone);
    popToRoot(*alone);
    alone->navigationItem().leftBarButtonItem()->performAction();
    // The sign-in and search screens are not presented modally as a fallback either.
    EXPECT_EQ(alone->presentedViewController(), nullptr);
    EXPECT_EQ(loggedEvents(),
              (std::vector<std::string>{"search_clicked", "account_contact_us_back_clicked"}));
}

} // namespace
} // namespace orvo
