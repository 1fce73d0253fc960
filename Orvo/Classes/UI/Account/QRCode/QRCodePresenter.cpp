#include "Classes/UI/Account/QRCode/QRCodePresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void QRCodePresenter::scanQR(const std::string& qrcode) {
    platform::WeakRef<QRCodeView> screen = view();
    if (auto* target = screen.get()) {
        target->startLoading();
    }
    provider.request(QRCodeApi::scanQR{qrcode}, [screen](const kits::http::Result& result) {
        const auto outcome = readDecoded<QRCodeModel>(result);
        auto* target = screen.get();
        if (!target) {
            return;
        }
        tell(*target, outcome);
        target->finishLoading();
    });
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
