/*
 * Takes one scanned code through its request and reports the result. scanQR sets the state to
 * loading before the request leaves, and scanAnswered stores the final state before the screen
 * hears of it, so a screen that reads the state while being told sees the new one. The state and
 * the screen use the same test for a refusal, and the two must change together.
 */
#include "Classes/UI/Account/QRCode/QRCodePresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <optional>
#include <string>

namespace orvo {

void QRCodePresenter::scanQR(const std::string& qrcode) {
    state_.scan = LoadState<QRCodeModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    provider.request(QRCodeApi::scanQR{qrcode},
                     deliver<QRCodeModel, AnswerReading::decoded>(platform::WeakRef<QRCodePresenter>(this),
                                                                  &QRCodePresenter::scanAnswered));
}

void QRCodePresenter::scanAnswered(ApiOutcome<QRCodeModel> outcome) {
    std::optional<std::string> refusal;
    // A decoded answer can still be a refusal: a missing status block, or a missing code read as
    // -1, counts as one.
    if (const QRCodeModel* model = outcome.model();
        model && (!model->status || model->status->code.value_or(-1) != 0)) {
        refusal = model->status ? model->status->messageClient.value_or("") : "";
    }
    state_.scan = answerState(outcome, refusal);
    auto* screen = view();
    if (!screen) {
        return;
    }
    tell(*screen, outcome);
    // The view is fetched again because what tell sets off may have taken the screen away.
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
