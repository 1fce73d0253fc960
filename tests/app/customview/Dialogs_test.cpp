/*
 * Checks three kinds of dialog: a sign-in prompt added as a child of a screen, a message dialog
 * with a title and description, and a dark alert presented modally. The tests follow a choice from
 * the button to its effect, which is a pushed screen, a delegate call or a posted notification,
 * and then check that the dialog is gone. By default closing completes within the call. Tests that
 * look at the time in between switch animations to the run loop clock and advance it themselves.
 */
#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class Dialogs : public KitFixture {
protected:
    // A screen in a navigation stack in a visible window.
    std::shared_ptr<UIViewController> screenInNavigation() {
        auto screen = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>(screen);
        show(navigation);
        return screen;
    }

    // Held by the fixture so that the stack outlives the helper and a test can look at its top
    // screen. It stays null in tests that show a bare screen.
    std::shared_ptr<UINavigationController> navigation;
};

// Keeps the calls in order, so a test can tell a missing call from a repeated one. Closing adds no
// entry.
class DelegateLog : public CustomDialogViewControllerDelegate {
public:
    void didClickSignIn() override { calls.push_back("signIn"); }
    void didClickSignUp() override { calls.push_back("signUp"); }
    std::vector<std::string> calls;
};

TEST_F(Dialogs, PromptReadsPleaseLogInAndTheCallersText) {
    auto screen = screenInNavigation();
    auto dialog = CustomDialogViewController::present(*screen, "\nto access this feature.");
    ASSERT_NE(dialog->popUpLbl.get(), nullptr);
    const auto& runs = dialog->popUpLbl->attributedText()->runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Please ");
    EXPECT_EQ(runs[1].text, "Log In");
    EXPECT_TRUE(runs[1].attributes.font->isBold());
    EXPECT_EQ(runs[1].attributes.font->pointSize(), 15);
    EXPECT_EQ(runs[2].text, "\nto access this feature.");
    EXPECT_EQ(dialog->view()->frame(), screen->view()->bounds());
    EXPECT_EQ(dialog->view()->backgroundColor(), UIColor::black().withAlphaComponent(0.6));
    EXPECT_EQ(dialog->parent(), screen.get());
}

// A screen that grows under its prompt (the short-video tabs when the pillar's header hides) stays
// covered whole, its card in the middle: a strip left bare let a tab be tapped through the prompt.
TEST_F(Dialogs, PromptCoversItsScreenAsTheScreenGrows) {
    auto screen = screenInNavigation();
    screen->view()->setFrame({0, 118, 390, 726});
    auto dialog = CustomDialogViewController::present(*screen, "");
    // The screen grows from 726 to 797 points after the prompt is shown. The prompt lies in the
    // screen's own coordinates, so it must match the bounds and not the frame, whose y is 47.
    screen->view()->setFrame({0, 47, 390, 797});
    // The card's frame is only up to date after a layout pass.
    dialog->view()->layoutIfNeeded();
    EXPECT_EQ(dialog->view()->frame(), screen->view()->bounds());
    // The card is reached as the parent of the sign-in button.
    const CGRect card = dialog->signInButton->superview()->frame();
    EXPECT_EQ(card.origin.y + card.size.height / 2, 797.0 / 2);
}

// Asked again while it is open, the screen keeps its one prompt; once it is closing (fading out), a
// new one shows.
TEST_F(Dialogs, OnePromptAtATime) {
    // Closing now takes run loop time, which leaves a moment where the first prompt is closing but
    // still attached.
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto screen = screenInNavigation();
    auto first = CustomDialogViewController::present(*screen, "");
    EXPECT_EQ(CustomDialogViewController::present(*screen, ""), first);
    EXPECT_EQ(screen->children().size(), 1u);
    RunLoop::main().advance(0.3);
    first->doClickClose();
    auto next = CustomDialogViewController::present(*screen, "");
    EXPECT_NE(next, first);
    EXPECT_EQ(next->parent(), screen.get());
    RunLoop::main().advance(0.21);
    // Once the fade is over, the first prompt has left and the new one is the only child.
    EXPECT_EQ(screen->children(), std::vector<std::shared_ptr<UIViewController>>{next});
}

TEST_F(Dialogs, SignInPushesTheSignInScreenAndCloses) {
    auto screen = screenInNavigation();
    // Held weakly, because a strong pointer in the test would keep the prompt alive and the last
    // check could not pass.
    std::weak_ptr<CustomDialogViewController> dialog = CustomDialogViewController::present(*screen, "");
    // The temporary from lock() lives until the end of the statement, so the prompt can't be freed
    // while its own tap is being handled.
    TapSimulator::tap(*dialog.lock()->signInButton.get());
    EXPECT_NE(dynamic_cast<LoginNewViewController*>(navigation->topViewController()), nullptr);
    EXPECT_TRUE(screen->children().empty());
    EXPECT_TRUE(dialog.expired()) << "the prompt is freed once it has closed";
}

TEST_F(Dialogs, SignUpPushesRegistrationOverTheTabBar) {
    auto screen = screenInNavigation();
    // A strong pointer this time, since the prompt's own flag is read after it has closed.
    auto dialog = CustomDialogViewController::present(*screen, "");
    dialog->doClickSignUp();
    auto* registration = dynamic_cast<NewRegisterViewController*>(navigation->topViewController());
    ASSERT_NE(registration, nullptr);
    // The flag belongs on the screen that is pushed. The prompt itself is only a child and keeps
    // it off.
    EXPECT_TRUE(registration->hidesBottomBarWhenPushed());
    EXPECT_FALSE(dialog->hidesBottomBarWhenPushed());
}

TEST_F(Dialogs, ModalPromptHandsEachChoiceToTheDelegateOnce) {
    // Pointers to the handlers let one loop run all three choices. A null name means the delegate
    // should hear nothing.
    const std::pair<void (CustomDialogViewController::*)(), const char*> choices[] = {
        {&CustomDialogViewController::doClickSignIn, "signIn"},
        {&CustomDialogViewController::doClickSignUp, "signUp"},
        {&CustomDialogViewController::doClickClose, nullptr},
    };
    auto screen = screenInNavigation();
    for (const auto& [action, expected] : choices) {
        // Declared before the dialog variable, so it is destroyed after it and the address given
        // as delegate stays valid. A new log for each choice also keeps the counts apart.
        DelegateLog log;
        auto dialog = CustomDialogViewController::present(*screen, "");
        // Both fields are set after the prompt is on screen, so the handlers have to read them at
        // the time of the click.
        dialog->isFromModal = true;
        dialog->delegate = &log;
        ((*dialog).*action)();
        EXPECT_EQ(log.calls, expected ? std::vector<std::string>{expected} : std::vector<std::string>{});
        EXPECT_EQ(navigation->viewControllers().size(), 1u) << "nothing is pushed";
        // This also matters to the loop: a prompt still open would be handed back by the next
        // present instead of a new one.
        EXPECT_TRUE(screen->children().empty());
    }
}

TEST_F(Dialogs, WithoutNavigationNothingIsPushedButThePromptCloses) {
    auto screen = std::make_shared<UIViewController>();
    // The screen is shown without a navigation controller, so there is no stack to push onto. The
    // choice must still close the prompt.
    show(screen);
    auto dialog = CustomDialogViewController::present(*screen, "");
    dialog->doClickSignIn();
    EXPECT_TRUE(screen->children().empty());
    EXPECT_EQ(dialog->view()->superview(), nullptr);
}

TEST_F(Dialogs, CloseFadesOutBeforeRemoving) {
    UIView::setAnimationMode(UIAnimationMode::runLoopClock);
    auto screen = screenInNavigation();
    auto dialog = CustomDialogViewController::present(*screen, "");
    RunLoop::main().advance(0.3);
    dialog->doClickClose();
    // Straight after the click the prompt is still attached; only the end of the fade removes it.
    EXPECT_EQ(dialog->parent(), screen.get());
    RunLoop::main().advance(0.21);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_TRUE(dialog->view()->isHidden());
}

// The two line feeds set the title apart from the description that follows it. Without a title
// they are left out, so the description doesn't start with blank lines.
TEST_F(Dialogs, MessageDialogTitleGetsLineFeedsOnlyWhenPresent) {
    auto titled = CustomDialogNoDataViewController::create("Ouch! Something bad happened!", "But fear not",
                                                           NoDataViewType::noData);
    EXPECT_EQ(titled->titleString, "Ouch! Something bad happened!\n\n");
    auto untitled = CustomDialogNoDataViewController::create("", "Only text", NoDataViewType::tryAgain);
    EXPECT_EQ(untitled->titleString, "");
    // The labels and containers can be read only once the view is loaded. The kind then decides
    // which of the two containers is visible.
    untitled->loadViewIfNeeded();
    EXPECT_EQ(untitled->tryAgainDescLbl->text(), "Only text");
    EXPECT_FALSE(untitled->tryAgainView->isHidden());
    EXPECT_TRUE(untitled->noDataView->isHidden());
}

TEST_F(Dialogs, MessageDialogStylesTitleAndDescription) {
    auto dialog = CustomDialogNoDataViewController::create("Title", "Body", NoDataViewType::noData);
    dialog->loadViewIfNeeded();
    // Title and description share one label as two runs, told apart by font weight.
    const auto& runs = dialog->descLbl->attributedText()->runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].attributes.font->fontName(), "HelveticaNeue-Medium");
    EXPECT_EQ(runs[1].attributes.font->fontName(), "HelveticaNeue-Light");
    EXPECT_FALSE(dialog->noDataView->isHidden());
    EXPECT_TRUE(dialog->tryAgainView->isHidden());
}

TEST_F(Dialogs, OnlyTheTryAgainKindPostsOnClose) {
    const std::pair<std::optional<NoDataViewType>, int> cases[] = {
        {NoDataViewType::noData, 0}, {NoDataViewType::tryAgain, 1}, {std::nullopt, 0}};
    auto screen = screenInNavigation();
    for (const auto& [type, posts] : cases) {
        UIView::setAnimationMode(UIAnimationMode::runLoopClock);
        int received = 0;
        bool onScreenWhenPosted = false;
        auto dialog = CustomDialogNoDataViewController::create("T", "D", NoDataViewType::noData);
        // The kind is replaced before the dialog is presented, because one of the cases has no
        // kind at all.
        dialog->viewtype = type;
        // The observer writes to locals of this pass by reference, so its token is declared after
        // them and goes out of scope first.
        auto token =
            NotificationCenter::defaultCenter().addObserver(qrCodeTryAgainNotification, [&](const auto&) {
                ++received;
                // Samples the dialog's state at the moment of posting. Still attached and visible
                // means the post came before the dialog was taken down.
                onScreenWhenPosted = dialog->parent() != nullptr && !dialog->view()->isHidden();
            });
        CustomDialogNoDataViewController::present(*screen, dialog);
        RunLoop::main().advance(0.3);
        TapSimulator::tap(*dialog->closeButton.get());
        RunLoop::main().advance(0.2);
        EXPECT_EQ(received, posts);
        EXPECT_EQ(onScreenWhenPosted, posts == 1) << "posted before the fade";
        EXPECT_EQ(dialog->parent(), nullptr);
    }
}

// The presenter must be set before the button is tapped, since the callback reads through it
// without a check.
class ActionLog : public DarkAlertDelegate {
public:
    void didTapAction() override {
        // A null presented controller at this point means that the dismissal was complete before
        // the delegate was called.
        alertGoneWhenCalled = presenter->presentedViewController() == nullptr, ++calls;
    }
    UIViewController* presenter = nullptr;
    bool alertGoneWhenCalled = false;
    int calls = 0;
};

TEST_F(Dialogs, DarkAlertTellsTheDelegateOnceItIsGone) {
    auto screen = std::make_shared<UIViewController>();
    show(screen);
    auto alert = std::make_shared<DarkAlertViewController>();
    ActionLog log;
    log.presenter = screen.get();
    // The texts, image and delegate are set before presenting, so they are in place when the view
    // loads. The message is left unset on purpose and must come out as an empty label.
    alert->titleText = "Sorry, Only selected user \nthat we have announced can join";
    alert->textButton = "Close";
    alert->logoImage = UIImage::named("ic_fail_alert");
    alert->delegate = &log;
    DarkAlertViewController::present(*screen, alert);
    EXPECT_EQ(alert->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    EXPECT_EQ(alert->titleLabel->text(), "Sorry, Only selected user \nthat we have announced can join");
    EXPECT_EQ(alert->message->text(), "");
    EXPECT_EQ(alert->actionButton->title(normal), "Close");
    EXPECT_EQ(alert->actionButton->backgroundColor(), UIColor::rgb255(250, 38, 47));
    EXPECT_EQ(alert->container->layer()->cornerRadius(), 20);
    EXPECT_EQ(alert->containerShadow->layer()->shadowRadius(), 5);
    EXPECT_EQ(alert->logoImageView->image()->name(), "ic_fail_alert");
    TapSimulator::tap(*alert->actionButton.get());
    EXPECT_EQ(log.calls, 1);
    EXPECT_TRUE(log.alertGoneWhenCalled);
}

// Unset texts differ by control: the label holds an empty string, while the button has no title at
// all.
TEST_F(Dialogs, DarkAlertWithoutTextsShowsEmptyLabelsAndAnUntitledButton) {
    auto alert = std::make_shared<DarkAlertViewController>();
    alert->loadViewIfNeeded();
    EXPECT_EQ(alert->titleLabel->text(), "");
    EXPECT_EQ(alert->actionButton->title(normal), std::nullopt);
}

} // namespace
