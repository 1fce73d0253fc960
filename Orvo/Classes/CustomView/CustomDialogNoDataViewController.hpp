#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

enum class NoDataViewType { noData, tryAgain };

// The notification the try-again kind posts when it closes (the QR-code scanner scans again).
inline constexpr const char* qrCodeTryAgainNotification = "QRCodeTryAgain";

// A message dialog: a title and a description in the no-data panel or the try-again panel.
class CustomDialogNoDataViewController : public platform::UIViewController {
public:
    CustomDialogNoDataViewController();

    // The dialog for a message; a non-empty title gets two line feeds after it.
    static std::shared_ptr<CustomDialogNoDataViewController>
    create(const std::string& title, const std::string& description, NoDataViewType type);
    // Shows the dialog over `presenter`: the main screen's bounds, black at alpha 0.6, faded in.
    static void present(platform::UIViewController& presenter,
                        std::shared_ptr<CustomDialogNoDataViewController> dialog);

    void viewDidLoad() override;
    // Puts the title and description into the panel of the dialog's type.
    void setupView();
    // The close button: the try-again kind posts "QRCodeTryAgain"; then the dialog fades out
    // and removes itself.
    void doClickClose();

    platform::WeakRef<platform::UIView> noDataView;
    platform::WeakRef<platform::UILabel> descLbl;
    platform::WeakRef<platform::UIView> tryAgainView;
    platform::WeakRef<platform::UILabel> tryAgainDescLbl;
    platform::WeakRef<platform::UIButton> closeButton;

    std::optional<std::string> titleString;
    std::optional<std::string> descString;
    std::optional<NoDataViewType> viewtype;
};

} // namespace orvo
