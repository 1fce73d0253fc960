#include "Classes/UI/Account/QRCode/QRCodePresenter.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void QRCodePresenter::scanQR(const std::string& qrcode) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(QRCodeApi::scanQR{qrcode},
                     deliver<QRCodeModel, AnswerReading::decoded>(platform::WeakRef<QRCodePresenter>(this),
                                                                  &QRCodePresenter::scanAnswered));
}

void QRCodePresenter::scanAnswered(ApiOutcome<QRCodeModel> outcome) {
    auto* screen = view();
    if (!screen) {
        return;
    }
    tell(*screen, outcome);
    if (auto* still = view()) {
        still->finishLoading();
    }
}

void QRCodePresenter::tell(QRCodeView& view, const ApiOutcome<QRCodeModel>& outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        view.showFailure(failure->message);
        return;
    }
    const QRCodeModel& model = *outcome.model();
    if (!model.status || model.status->code.value_or(-1) != 0) {
        view.showFailure(model.status ? model.status->messageClient.value_or("") : "");
        return;
    }
    if (model.data) {
        view.openScanResult(*model.data);
    }
}

} // namespace orvo
