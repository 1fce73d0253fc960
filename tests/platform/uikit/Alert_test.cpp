/*
 * Tests how an alert answers taps: which actions are accepted, when their handlers run and what
 * stays on screen. The fixture presents an alert with two actions over a plain screen, and the
 * handlers append to chosen, which the tests compare. Taps go either through tapAction() or
 * through a button found in the view tree. The last test works without the fixture, on an alert
 * that is never presented.
 */
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Alert : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        screen = std::make_shared<UIViewController>();
        show(screen);
        alert = UIAlertController::make("Delete?", "This cannot be undone.");
        // Both handlers note whether the alert was still presented when they ran. A handler called
        // too early would leave "Delete while shown" in chosen and fail the comparisons.
        for (const char* title : {"Cancel", "Delete"})
            alert->addAction(
                UIAlertAction::make(title, UIAlertActionStyle::defaultStyle, [this](UIAlertAction& a) {
                    // The handler runs once the alert has gone.
                    chosen.push_back(a.title() + (screen->presentedViewController() ? " while shown" : ""));
                }));
        screen->present(alert, true);
        // Flushes the presentation so that the tests start with the alert on screen.
        CATransaction::flush();
    }

    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UIAlertController> alert;
    std::vector<std::string> chosen;
};

TEST_F(Alert, AnActionRunsOnceAfterTheAlertIsDismissed) {
    EXPECT_TRUE(alert->tapAction("Delete"));
    // The first tap uses up the alert: neither the same action nor the other one is accepted
    // afterwards, and chosen keeps a single entry.
    EXPECT_FALSE(alert->tapAction("Delete"));
    EXPECT_FALSE(alert->tapAction("Cancel"));
    EXPECT_EQ(chosen, (std::vector<std::string>{"Delete"}));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(Alert, UnknownAndDisabledActionsAreNotChosen) {
    // Index 0 is Cancel, since the actions keep the order in which they were added.
    alert->actions()[0]->setEnabled(false);
    EXPECT_FALSE(alert->tapAction("Cancel"));
    EXPECT_FALSE(alert->tapAction("Maybe"));
    EXPECT_TRUE(chosen.empty());
    // A refused tap must not dismiss the alert either.
    EXPECT_EQ(screen->presentedViewController(), alert);
}

TEST_F(Alert, ItsButtonsAreOnScreenAndTappable) {
    UIView* button = ViewQuery::find("Cancel");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(ViewQuery::find("This cannot be undone."), nullptr);
    // The button pointer is not used after this tap, because the tap takes the alert's views off
    // the screen.
    TapSimulator::tap(*button);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Cancel"}));
    EXPECT_EQ(ViewQuery::find("Cancel"), nullptr);
}

TEST_F(Alert, OnTheClockTheHandlerWaitsForTheDismissal) {
    // Switched after SetUp has presented the alert, so it is the dismissal that runs on the clock.
    // In the fixture's usual mode the handler has already run when tapAction() returns.
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    EXPECT_TRUE(alert->tapAction("Cancel"));
    EXPECT_TRUE(chosen.empty());
    // The first choice stands while the alert is still leaving, so a second tap is refused.
    EXPECT_FALSE(alert->tapAction("Delete"));
    // Moves the run loop's clock forward by 0.3 seconds, enough for the dismissal to end and its
    // handler to run.
    RunLoop::main().advance(0.3);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Cancel"}));
}

TEST(AlertOffScreen, AnAlertNotPresentedAnswersNothing) {
    auto alert = UIAlertController::make("Title", std::nullopt, UIAlertControllerStyle::actionSheet);
    bool ran = false;
    alert->addAction(
        UIAlertAction::make("OK", UIAlertActionStyle::defaultStyle, [&](UIAlertAction&) { ran = true; }));
    // The action exists and is enabled, yet the tap is refused because the alert is not presented.
    EXPECT_FALSE(alert->tapAction("OK"));
    EXPECT_FALSE(ran);
    EXPECT_NE(alert->popoverPresentationController(), nullptr);
}

} // namespace
