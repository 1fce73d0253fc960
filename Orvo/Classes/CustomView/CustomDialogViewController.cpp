#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "App/Routing/PushRegistration.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/OverlayChild.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

using namespace platform;

CustomDialogViewController::CustomDialogViewController() : UIViewController("CustomDialogViewController") {}

std::shared_ptr<CustomDialogViewController> CustomDialogViewController::present(UIViewController& presenter,
                                                                                std::string message) {
    // One prompt at a time: a second ask while one is open (a tap that reached the screen before it
    // faded in, two answers asking for a session) leaves the open one, not a stack of dimmed cards.
    for (const auto& child : presenter.children())
        if (auto open = std::dynamic_pointer_cast<CustomDialogViewController>(child); open && !open->closing_)
            return open;
    auto dialog = std::make_shared<CustomDialogViewController>();
    dialog->popUpMessage = std::move(message);
    showOverlayChild(presenter, dialog, presenter.view()->bounds());
    return dialog;
}

void CustomDialogViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupMessage();
}

void CustomDialogViewController::setupMessage() {
    NSAttributedString text("Please ", {UIFont::systemFont(14), UIColor::black(), {}});
    text.append(NSAttributedString("Log In", {UIFont::boldSystemFont(15), UIColor::black(), {}}));
    text.append(NSAttributedString(popUpMessage, {UIFont::systemFont(14), UIColor::black(), {}}));
    if (UILabel* label = popUpLbl.get())
        label->setAttributedText(text);
}

void CustomDialogViewController::doClickSignIn() {
    auto keep = shared_from_this();
    if (!isFromModal) {
        if (UINavigationController* navigation = navigationController())
            navigation->pushViewController(ModuleBuilder::createLoginNewModule(), true);
    } else if (CustomDialogViewControllerDelegate* d = delegate.get()) {
        d->didClickSignIn();
    }
    close();
}

void CustomDialogViewController::doClickSignUp() {
    auto keep = shared_from_this();
    if (!isFromModal) {
        pushRegistration(*this);
    } else if (CustomDialogViewControllerDelegate* d = delegate.get()) {
        d->didClickSignUp();
    }
    close();
}

void CustomDialogViewController::doClickClose() {
    close();
}

// The action has been carried out already, so that it still finds the navigation stack; the
// fade and the removal follow.
void CustomDialogViewController::close() {
    closing_ = true;
    closeOverlayChild(*this, 0.2);
}

} // namespace orvo
