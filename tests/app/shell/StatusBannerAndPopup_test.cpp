/*
 * Checks two kinds of message shown over a screen: a banner that removes itself after a set time,
 * and a popup card in its own window that stays until something closes it. Banner tests find the
 * view as a subview of the screen and move the main run loop's clock forward instead of waiting.
 * Popup tests reach the current card through shownPopupMessage(), which is null once the card is
 * closed. That card is shared state, so the popup fixture hides it after each test.
 */
#include "ShellFixture.hpp"

#include "Classes/CustomView/InterfaceKit.hpp"
#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "ScreenKit/Helpers/StatusBanner.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// Shows a plain screen whose view receives the banners.
class StatusBannerTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        screen = std::make_shared<platform::UIViewController>();
        show(screen);
    }
    std::shared_ptr<platform::UIViewController> screen;
};

TEST_F(StatusBannerTest, BannerColourAndTextByType) {
    struct Case {
        StatusBannerType type;
        platform::UIColor background;
    };
    const Case cases[] = {
        {StatusBannerType::information, platform::UIColor::rgba(0, 0, 0, 0.5)},
        {StatusBannerType::success, platform::UIColor::rgb255(78, 141, 5, 1)},
        {StatusBannerType::failed, platform::UIColor::rgb255(143, 0, 0, 0.5)},
    };
    for (const auto& c : cases) {
        auto& view = *screen->view();
        showStatusBanner(c.type, "Saved", view);
        // No time passes between cases, so earlier banners are still there; the newest one is the
        // last subview.
        auto banner = view.subviews().back();
        EXPECT_EQ(banner->backgroundColor(), c.background) << rawValue(c.type);
        double width = platform::UIScreen::main().bounds().size.width;
        EXPECT_EQ(banner->frame(), (platform::CGRect{0, 0, width, 30}));
        ASSERT_EQ(banner->subviews().size(), 1u);
        auto* label = dynamic_cast<platform::UILabel*>(banner->subviews().front().get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Saved");
        // The label is inset 16 on both sides, hence the width less 32. Vertically, 5 above, 20 of
        // label and 5 below fill the banner's height of 30.
        EXPECT_EQ(label->frame(), (platform::CGRect{16, 5, width - 32, 20}));
        // The raw string must lead back to the same type.
        EXPECT_EQ(statusBannerType(rawValue(c.type)), c.type);
    }
    EXPECT_FALSE(statusBannerType("error"));
}

TEST_F(StatusBannerTest, BannersRemoveThemselvesAfterTheirTimeAndOverlapMeanwhile) {
    auto& view = *screen->view();
    // Counts are taken relative to this, so subviews the screen already has do not matter.
    std::size_t before = view.subviews().size();
    showStatusBanner(StatusBannerType::success, "first", view);
    platform::RunLoop::main().advance(2);
    showStatusBanner(StatusBannerType::failed, "second", view);
    EXPECT_EQ(view.subviews().size(), before + 2);
    // The first banner is now 3.65 old and still shown. The next step takes it to 3.67, so its
    // removal falls between the two. The second was added at 2, so it is then only 1.67 old and
    // must stay.
    platform::RunLoop::main().advance(1.65);
    EXPECT_EQ(view.subviews().size(), before + 2);
    platform::RunLoop::main().advance(0.02);
    ASSERT_EQ(view.subviews().size(), before + 1);
    // The red of a failed banner shows that the one left is the second, not the first.
    EXPECT_EQ(view.subviews().back()->backgroundColor(), platform::UIColor::rgb255(143, 0, 0, 0.5));
    // Brings the second banner to 3.67, past the same limit.
    platform::RunLoop::main().advance(2);
    EXPECT_EQ(view.subviews().size(), before);
}

class PopupMessageTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        registerInterfaceKit();
    }
    void TearDown() override {
        // The card outlives a test that leaves it open, so it is hidden while the UI layer is
        // still up. Tests that closed their own card come through here as well.
        hidePopupMessage();
        test::ShellFixture::TearDown();
    }
    // The window is reached through the card, so this is null when no card is shown.
    static platform::UIWindow* popupWindow() {
        auto* card = shownPopupMessage();
        return card ? card->window() : nullptr;
    }
};

TEST_F(PopupMessageTest, CardShowsItsTextsAndButtonsOverADimmedScreen) {
    int okTaps = 0;
    // The two buttons get different actions on purpose: the first just counts, the second closes
    // the card. This lets the test tell a button's own action from closing.
    showPopupMessage(
        "Update", "A new version is out", std::string("Update"), [&] { ++okTaps; }, std::string("Skip"),
        [] { hidePopupMessage(); }, false);
    auto* card = shownPopupMessage();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel->text(), "Update");
    EXPECT_EQ(card->bodyLabel->text(), "A new version is out");
    EXPECT_EQ(card->layer()->shadowOpacity(), 0);
    auto* window = popupWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowLevel(), platform::UIWindow::levelStatusBar);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(card->superview()->backgroundColor(), platform::UIColor::rgba(0, 0, 0, 0.6));
    EXPECT_FALSE(card->okButton->isHidden());
    EXPECT_FALSE(card->cancelButton->isHidden());

    card->okButtonDidClicked();
    EXPECT_EQ(okTaps, 1);
    // The OK button runs its action and nothing more, so an action that should close the card has
    // to call hidePopupMessage() itself.
    EXPECT_NE(shownPopupMessage(), nullptr);
    card->cancelButtonDidClicked();
    // From here the test asks for the shown card again and does not touch the old pointer, as the
    // card may be gone.
    EXPECT_EQ(shownPopupMessage(), nullptr);
    platform::RunLoop::main().runOnce(0);
}

TEST_F(PopupMessageTest, ButtonWithoutTitleCollapses) {
    // An absent title, not an empty one, is what removes the cancel button.
    showPopupMessage("Title", "Body", std::string("OK"), {}, std::nullopt, {}, false);
    auto* card = shownPopupMessage();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->cancelButton->isHidden());
    ASSERT_TRUE(card->heightCancelConstraint.lock());
    // Hiding alone would leave a gap where the button was, so its height constraint must drop to 0
    // too. The OK button keeps its height.
    EXPECT_EQ(card->heightCancelConstraint.lock()->constant(), 0);
    EXPECT_NE(card->heightOkConstraint.lock()->constant(), 0);
}

TEST_F(PopupMessageTest, OnlyAnInteractiveCardGoesOnATapOnTheDimmedScreen) {
    // The non-interactive card comes first and survives its tap, so the second round also opens a
    // card while one is still shown.
    for (bool interactive : {false, true}) {
        showPopupMessage("Title", "Body", std::string("OK"), {}, std::nullopt, {}, interactive);
        auto* window = popupWindow();
        ASSERT_NE(window, nullptr);
        // The tap is matched against view frames, so layout has to be done first. The point {5, 5}
        // lies near the window's corner, on the dimmed area and away from the card.
        window->layoutIfNeeded();
        platform::TapSimulator::tapAt(*window, {5, 5});
        EXPECT_EQ(shownPopupMessage() == nullptr, interactive) << interactive;
        platform::RunLoop::main().runOnce(0);
    }
}

TEST_F(PopupMessageTest, OnlyAnInteractiveCardGoesOnASwipe) {
    for (bool interactive : {false, true}) {
        showPopupMessage("Title", "Body", std::string("OK"), {}, std::nullopt, {}, interactive);
        auto* card = shownPopupMessage();
        ASSERT_NE(card, nullptr);
        auto& background = *card->superview();
        // A card that is not interactive gets no recognisers on either view, so there is nothing
        // for a gesture to trigger.
        EXPECT_EQ(background.gestureRecognizers().empty(), !interactive);
        EXPECT_EQ(card->gestureRecognizers().empty(), !interactive);
        if (interactive) {
            auto* swipe =
                dynamic_cast<platform::UIPanGestureRecognizer*>(card->gestureRecognizers().front().get());
            ASSERT_NE(swipe, nullptr);
            // Starting the swipe must not close the card; that is decided when the swipe ends. The
            // test uses one clear downward movement and does not pin the smallest one that counts.
            swipe->simulate(platform::UIGestureRecognizer::State::began, {0, 10});
            EXPECT_NE(shownPopupMessage(), nullptr);
            swipe->simulate(platform::UIGestureRecognizer::State::ended, {0, 200}, {0, 900});
            EXPECT_EQ(shownPopupMessage(), nullptr);
            platform::RunLoop::main().runOnce(0);
        }
    }
}

TEST_F(PopupMessageTest, ShowingAnotherCardReplacesTheFirst) {
    showPopupMessage("First", "Body", std::string("OK"), {}, std::nullopt, {}, false);
    showPopupMessage("Second", "Body", std::string("OK"), {}, std::nullopt, {}, false);
    // Gives the main loop one turn before counting, so that work left over from replacing the
    // first card can finish.
    platform::RunLoop::main().runOnce(0);
    int shown = 0;
    for (auto* window : platform::UIApplication::shared().windows()) {
        // Each visible window at the status bar level adds 1. A first card left on screen would
        // make the total 2, even though shownPopupMessage() reports just one card.
        shown += window->windowLevel() == platform::UIWindow::levelStatusBar && !window->isHidden();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownPopupMessage()->titleLabel->text(), "Second");
}

} // namespace
} // namespace orvo
