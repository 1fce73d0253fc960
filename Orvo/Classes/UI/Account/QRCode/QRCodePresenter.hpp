#pragma once

#include "Classes/UI/Account/QRCode/Model/QRCodeModel.hpp"
#include "Classes/UI/Account/QRCode/QRCodeState.hpp"
#include "Classes/UI/Account/QRCode/QRCodeView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/QRCodeApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Sends one scanned code to the service and tells the screen the outcome. A presenter that a newer
// one replaced still tells the same screen, as long as the screen is there.
class QRCodePresenter : public BasePresenter<QRCodeView> {
public:
    explicit QRCodePresenter(QRCodeView* view) : BasePresenter(view) {}

    const QRCodeState& state() const { return state_; }

    NetworkManager<QRCodeApi> provider{kInternalError};

    // Loading on, POST "/qrcode" {"qrcode": text}, the outcome, loading off.
    void scanQR(const std::string& qrcode);
    void scanAnswered(ApiOutcome<QRCodeModel> outcome);

    // What the screen is told for an answer: the failure text, or the link to open (nothing for an
    // accepted code without a link).
    static void tell(QRCodeView& view, const ApiOutcome<QRCodeModel>& outcome);

private:
    QRCodeState state_;
};

} // namespace orvo
