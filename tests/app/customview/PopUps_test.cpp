/*
 * Exercises the kit's pop-ups through their outlets and closures, plus a delegate whose methods
 * are optional. A pop-up is built or shown, its buttons are triggered, and the test then checks
 * whether it ran its closure, left its superview, or both. The kinds differ in who closes them:
 * the reminder and the alert remove themselves, while the popup view only reports the tap and
 * stays.
 */
#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "Classes/CustomView/PopUpAlert.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "KitFixture.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/TapSimulator.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class PopUps : public KitFixture {};

TEST_F(PopUps, ReminderCardHeightCountsTheLabelsAndTheCloseButton) {
    show(std::make_shared<UIViewController>());
    for (bool closeEnabled : {false, true}) {
        // The closure fills in the reminder's fields while show() sets it up, so the texts are
        // already counted when the card's height is worked out.
        auto reminder = PopUpReminderNew::show([&](PopUpReminderNew& r) {
            r.title = "Reminder";
            r.desc = "Don't forget to complete user data";
            r.titleRedBtn = "Edit Profile";
            r.isCloseBtnEnable = closeEnabled;
        });
        EXPECT_EQ(reminder->superview(), window.get());
        CGFloat labels = reminder->lblTitle->bounds().height() + reminder->lblDesc->bounds().height();
        // Guards the next check: if the labels had no height, the sum would match without
        // measuring any text.
        EXPECT_GT(labels, 0);
        // The card takes the labels plus 100, and another 50 with the close button. Labels
        // totalling 60 would give 160 without it and 210 with it. The constraint is held weakly,
        // hence the lock().
        EXPECT_EQ(reminder->constHeightBgView.lock()->constant(), labels + 100 + (closeEnabled ? 50 : 0));
        EXPECT_EQ(reminder->btnClose->isHidden(), !closeEnabled);
        EXPECT_EQ(reminder->btnRed->title(normal), "Edit Profile");
        EXPECT_EQ(reminder->btnClose->title(normal), "Close");
        reminder->removeFromSuperview();
    }
}

TEST_F(PopUps, RedButtonRunsItsClosureThenRemovesTheReminder) {
    show(std::make_shared<UIViewController>());
    std::vector<std::string> log;
    auto reminder = PopUpReminderNew::show([&](PopUpReminderNew& r) {
        r.btnRedAlreadyTapped = [&] {
            // A superview that is still set proves the order: the closure runs first and the
            // removal follows, so the closure can still use the reminder on screen.
            log.push_back(r.superview() ? "closure while shown" : "closure after removal");
        };
    });
    CATransaction::flush();
    TapSimulator::tap(*reminder->btnRed.get());
    EXPECT_EQ(log, std::vector<std::string>{"closure while shown"});
    EXPECT_EQ(reminder->superview(), nullptr);

    // An empty configuration is accepted and leaves the red button with no closure.
    auto plain = PopUpReminderNew::show({});
    plain->btnRedTapped();
    EXPECT_EQ(plain->superview(), nullptr) << "without a closure the tap only removes it";
}

TEST_F(PopUps, AlertShowsItsMessageAndClosesItself) {
    UIView container({0, 0, 390, 700});
    // The empty message makes sure that the label and the close action are set up even with
    // nothing to say.
    for (const std::string message : {"", "Only one upload at a time"}) {
        auto alert = std::make_shared<PopUpAlert>(message, container.bounds());
        container.addSubview(alert);
        EXPECT_EQ(alert->alertMessage->text(), message);
        ASSERT_NE(alert->alertView, nullptr);
        alert->layoutIfNeeded();
        EXPECT_EQ(alert->alertView->frame(), container.bounds()) << "pinned by its safe area";
        // Sends the control event directly, so the check needs neither a window nor hit testing.
        alert->alertAction->sendActions(touchUpInside);
        EXPECT_EQ(alert->superview(), nullptr);
    }
}

TEST_F(PopUps, PopupButtonsOnlyRunTheirActions) {
    auto popup = OrvoPlusPopupView::loadFromNib();
    ASSERT_NE(popup, nullptr);
    for (UIButton* button : {popup->okButton.get(), popup->cancelButton.get()}) {
        EXPECT_EQ(button->layer()->cornerRadius(), 5);
        EXPECT_TRUE(button->clipsToBounds());
        button->sendActions(touchUpInside); // no actions set: nothing happens
    }
    std::vector<std::string> log;
    popup->okAction = [&] { log.push_back("ok"); };
    popup->cancelAction = [&] { log.push_back("cancel"); };
    popup->okButton->sendActions(touchUpInside);
    popup->cancelButton->sendActions(touchUpInside);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
    // Neither button hides the popup. Whoever sets the actions also has to take it off the screen.
    EXPECT_FALSE(popup->isHidden());
}

TEST_F(PopUps, PopupCollapsesAButtonWithoutTitle) {
    auto popup = OrvoPlusPopupView::loadFromNib();
    popup->configureContent("Update", "A new version is available");
    // The cancel button is collapsed through its height constraint and not by hiding it, and the
    // OK button must keep its own 40.
    popup->heightCancelConstraint.lock()->setConstant(0);
    popup->layoutIfNeeded();
    EXPECT_EQ(popup->cancelButton->frame().height(), 0);
    EXPECT_EQ(popup->okButton->frame().height(), 40);
    EXPECT_EQ(popup->titleLabel->text(), "Update");
}

class GenreOnly : public HandlerDelegate {
public:
    void didSelectGenre(int id, const std::string& name) override {
        chosen = std::to_string(id) + " " + name;
    }
    std::string chosen;
};

TEST_F(PopUps, HandlerDelegateIgnoresWhatAConformerLeavesOut) {
    GenreOnly explore;
    // Calls go through the base type, as a real sender's would. The three methods that GenreOnly
    // doesn't override run the base versions and leave `chosen` alone.
    HandlerDelegate& handler = explore;
    handler.didSelectContent(std::any(42));
    handler.didUpdateStories();
    handler.didSeeStory(3);
    handler.didSelectGenre(999, "All");
    EXPECT_EQ(explore.chosen, "999 All");
}

} // namespace
