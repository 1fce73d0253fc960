/*
 * Builds a message dialog and shows it as an overlay on another screen. create stores the texts
 * and the type, loading the view passes them to setupView, which fills and reveals one of two
 * panels, and the close button ends the overlay.
 */
#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"

#include "Classes/CustomView/KitFonts.hpp"
#include "Classes/CustomView/OverlayChild.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using namespace platform;

CustomDialogNoDataViewController::CustomDialogNoDataViewController()
    : UIViewController("CustomDialogNoDataViewController") {}

std::shared_ptr<CustomDialogNoDataViewController>
CustomDialogNoDataViewController::create(const std::string& title, const std::string& description,
                                         NoDataViewType type) {
    auto dialog = std::make_shared<CustomDialogNoDataViewController>();
    // The line feeds set the title apart from the description, which follows in the same label; an
    // empty title gets none, so the description starts at the top. These fields must be set before
    // the view loads, because viewDidLoad reads them.
    dialog->titleString = title.empty() ? title : title + "\n\n";
    dialog->descString = description;
    dialog->viewtype = type;
    return dialog;
}

void CustomDialogNoDataViewController::present(UIViewController& presenter,
                                               std::shared_ptr<CustomDialogNoDataViewController> dialog) {
    showOverlayChild(presenter, dialog, UIScreen::main().bounds());
}

void CustomDialogNoDataViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupView();
}

void CustomDialogNoDataViewController::setupView() {
    // Title and description form one attributed string, each run with its own font; a missing one
    // counts as empty.
    NSAttributedString text(titleString.value_or(""),
                            {fontNamed("HelveticaNeue-Medium", 14), UIColor::black(), {}});
    text.append(NSAttributedString(descString.value_or(""),
                                   {fontNamed("HelveticaNeue-Light", 12), UIColor::black(), {}}));
    // Without a type no panel is revealed and no label is written.
    if (!viewtype)
        return;
    bool noData = *viewtype == NoDataViewType::noData;
    UIView* panel = noData ? noDataView.get() : tryAgainView.get();
    UILabel* label = noData ? descLbl.get() : tryAgainDescLbl.get();
    // Panel and label are weak outlets and are tested separately, so either may be absent.
    if (panel)
        panel->setHidden(false);
    if (label)
        label->setAttributedText(text);
}

void CustomDialogNoDataViewController::doClickClose() {
    // An empty viewtype does not equal tryAgain, so such a dialog just closes. The notification is
    // posted before the fade begins, while the dialog is still in place.
    if (viewtype == NoDataViewType::tryAgain)
        NotificationCenter::defaultCenter().post(qrCodeTryAgainNotification);
    closeOverlayChild(*this, 0.1);
}

} // namespace orvo
