#pragma once

#include "Classes/UI/Account/QRCode/QRCodePresenter.hpp"
#include "Classes/UI/Account/QRCode/QRCodeView.hpp"
#include "platform/device/AVCaptureSession.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// The QR-code scanner: the camera's picture, one code read from its top-left 200 × 200 points,
// sent to the service; an accepted code opens its link in the general web page, a refused one
// shows the try-again dialog, whose closing starts the camera again.
class QRCodeViewController : public platform::UIViewController,
                             public QRCodeView,
                             public platform::AVCaptureMetadataOutputObjectsDelegate {
public:
    // The side of the square, at the preview's top-left corner, where codes are read.
    static constexpr double kRegionOfInterestSide = 200;

    QRCodeViewController();
    ~QRCodeViewController() override;

    std::shared_ptr<platform::AVCaptureSession> captureSession;
    std::shared_ptr<platform::AVCaptureVideoPreviewLayer> previewLayer;
    std::shared_ptr<platform::AVCaptureMetadataOutput> metadataOutput;
    platform::WeakRef<platform::UIView> qrView;
    platform::WeakRef<platform::UIButton> flashButton;
    std::shared_ptr<QRCodePresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }
    unsigned supportedInterfaceOrientations() const override { return platform::orientationPortrait; }

    // The try-again dialog closed: a stopped session starts again.
    void startCaptureWithNotification();
    // Toggles the torch.
    void flashButtonAction();
    void didOutputMetadataObjects(
        platform::AVCaptureMetadataOutput& output,
        const std::vector<platform::AVMetadataMachineReadableCodeObject>& objects) override;
    void handleScannedCode(const std::vector<platform::AVMetadataMachineReadableCodeObject>& objects);
    void showScanningNotSupported();

    // BaseView: the full-screen loading overlay, and the try-again dialog with the message as its
    // title.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void openScanResult(const std::string& link) override;

private:
    void setUpCapture();

    platform::ObserverToken tryAgainObserver_;
};

} // namespace orvo
