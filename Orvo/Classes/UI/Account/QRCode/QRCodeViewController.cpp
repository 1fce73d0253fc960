/*
 * Runs the camera scanner and shows what became of a scanned code. viewDidLoad sets up a capture
 * session whose metadata output calls back with the codes it finds; handleScannedCode stops the
 * session and gives the first code's text to a new QRCodePresenter, which answers through the
 * loading, failure and link methods at the end. The session then rests until the try-again
 * notification or the next viewWillAppear starts it. captureSession is shared by these steps and
 * is null once scanning was found unsupported, so they check it before use.
 */
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/WebPageHelpers.hpp"
#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cstdio>

namespace orvo {

namespace {

constexpr const char* kScannerNib = "QRCodeViewController";
constexpr double kViewfinderTop = 120;

// The viewfinder is a square as wide as the screen less 24 points on each side, and the rest is
// placed below it. At a width of 375 the side is 327, so the square ends at 447, the hint starts
// at 463 and the flash button at 519, centred with its left edge at 127.5.
std::vector<std::shared_ptr<platform::UIView>> makeScannerViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(platform::UIColor::black());
    const double side = bounds.size.width - 48;
    auto viewfinder = nibparts::add(*root, std::make_shared<platform::UIView>(),
                                    platform::CGRect{24, kViewfinderTop, side, side}, "qr.view");
    viewfinder->setBackgroundColor(platform::UIColor::white(30.0 / 255));
    viewfinder->layer()->setBorderColor(platform::UIColor::white());
    viewfinder->layer()->setBorderWidth(1);
    auto hint =
        nibparts::add(*root, nibparts::label(platform::UIFont::systemFont(14), platform::UIColor::white(), 2),
                      platform::CGRect{24, kViewfinderTop + side + 16, side, 40}, "qr.hint");
    hint->setText("Point the camera at a QR code");
    auto flash = nibparts::add(
        *root, nibparts::button("Flash", platform::UIColor::white(), platform::UIColor::white(60.0 / 255)),
        platform::CGRect{(bounds.size.width - 120) / 2, kViewfinderTop + side + 72, 120, 44}, "qr.flash");
    if (auto* screen = dynamic_cast<QRCodeViewController*>(owner)) {
        screen->qrView = viewfinder.get();
        screen->flashButton = flash.get();
        flash->addTarget(screen, &QRCodeViewController::flashButtonAction, platform::touchUpInside);
    }
    return {root};
}

} // namespace

QRCodeViewController::QRCodeViewController() : UIViewController(kScannerNib) {
    if (!platform::UINib::exists(kScannerNib)) {
        platform::UINib::registerNib(kScannerNib, makeScannerViews);
    }
}

// Ends the subscription made in viewDidLoad, so the notification centre does not keep a block for
// a screen that has gone.
QRCodeViewController::~QRCodeViewController() {
    tryAgainObserver_.remove();
}

void QRCodeViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    platform::AnalyticsService::shared().setScreenName("account/qr-code",
                                                       std::string("qrcodeviewcontroller"));
    // The notification centre holds the block for longer than this call, so it captures the screen
    // weakly and does nothing once the screen is gone.
    platform::WeakRef<QRCodeViewController> self = this;
    tryAgainObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        qrCodeTryAgainNotification, [self](const platform::Notification&) {
            if (auto* screen = self.get()) {
                screen->startCaptureWithNotification();
            }
        });
    setUpCapture();
}

// Builds the chain from camera to session to metadata output, then the preview, and starts it.
// Without a video device it returns quietly with an empty session; when the session refuses the
// input or the output, the user gets an alert and the session is dropped.
void QRCodeViewController::setUpCapture() {
    captureSession = std::make_shared<platform::AVCaptureSession>();
    auto device = platform::AVCaptureDevice::defaultVideoDevice();
    if (!device) {
        return;
    }
    platform::AVCaptureDeviceInput input{device};
    if (!captureSession->canAddInput(input)) {
        showScanningNotSupported();
        return;
    }
    captureSession->addInput(input);
    auto output = std::make_shared<platform::AVCaptureMetadataOutput>();
    if (!captureSession->canAddOutput(output)) {
        showScanningNotSupported();
        return;
    }
    captureSession->addOutput(output);
    output->setMetadataObjectsDelegate(this);
    // The types are set after addOutput because AVFoundation offers a metadata type only once the
    // output belongs to a session that can supply it.
    output->setMetadataObjectTypes({platform::AVMetadataObjectTypeQRCode});
    metadataOutput = output;

    previewLayer = std::make_shared<platform::AVCaptureVideoPreviewLayer>(captureSession);
    // Aspect fill covers the whole square and crops the longer side of the picture, where a plain
    // fit would leave bars.
    previewLayer->videoGravity = platform::AVLayerVideoGravity::resizeAspectFill;
    if (auto* container = qrView.get()) {
        container->layer()->addSublayer(previewLayer);
        previewLayer->setFrame(container->layer()->bounds());
    }
    captureSession->startRunning();
    // The output expects its region in its own normalised coordinates, so the preview layer
    // converts the square, measured in points from the layer's top left corner. The conversion
    // depends on the layer's frame and on the running session's video format, which is why it
    // comes last.
    output->setRectOfInterest(previewLayer->metadataOutputRectOfInterestForRect(
        {0, 0, kRegionOfInterestSide, kRegionOfInterestSide}));
}

void QRCodeViewController::showScanningNotSupported() {
    auto alert = platform::UIAlertController::make(
        "Scanning not supported",
        "Your device does not support scanning a code from an item. Please use a device with a camera.");
    alert->addAction(platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle));
    present(alert, true);
    // With the session gone, viewWillAppear and the try-again notification find nothing to start.
    captureSession.reset();
}

void QRCodeViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    setupNavigationBar(*this, "Scan QR Code", false, TypeAnalytic::other);
    // On the first appearance a completed setup has already started the session, so this mainly
    // serves a return from a page that covered the scanner.
    if (captureSession && !captureSession->isRunning()) {
        captureSession->startRunning();
    }
}

// Stops the capture while the scanner is off screen; viewWillAppear starts it again.
void QRCodeViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (captureSession && captureSession->isRunning()) {
        captureSession->stopRunning();
    }
}

void QRCodeViewController::startCaptureWithNotification() {
    if (captureSession && !captureSession->isRunning()) {
        captureSession->startRunning();
    }
}

// Toggles the torch: off when it is on, otherwise on at level 1.0, the full brightness. The device
// has to be locked before its torch mode may be changed, and a failed change is only printed, so
// the unlock below is reached in both cases.
void QRCodeViewController::flashButtonAction() {
    auto device = platform::AVCaptureDevice::defaultVideoDevice();
    if (!device || !device->hasTorch()) {
        return;
    }
    if (!device->lockForConfiguration()) {
        std::printf("QRCodeViewController: the camera cannot be configured now\n");
        return;
    }
    std::optional<std::string> error = device->torchMode() == platform::AVCaptureTorchMode::on
                                           ? device->setTorchMode(platform::AVCaptureTorchMode::off)
                                           : device->setTorchModeOn(1.0);
    if (error) {
        std::printf("QRCodeViewController: %s\n", error->c_str());
    }
    device->unlockForConfiguration();
}

void QRCodeViewController::didOutputMetadataObjects(
    platform::AVCaptureMetadataOutput&,
    const std::vector<platform::AVMetadataMachineReadableCodeObject>& objects) {
    handleScannedCode(objects);
}

void QRCodeViewController::handleScannedCode(
    const std::vector<platform::AVMetadataMachineReadableCodeObject>& objects) {
    // The session stops before the result is looked at. The camera keeps reporting a code for as
    // long as it is in view, and without the stop the same code could send several requests.
    if (captureSession) {
        captureSession->stopRunning();
    }
    // Every opener pushes the scanner, so asking for its dismissal leaves it where it is.
    if (objects.empty()) {
        return;
    }
    // When several codes are in view only the first is considered; it must be a QR code with
    // readable text.
    const auto& first = objects.front();
    if (first.type != platform::AVMetadataObjectTypeQRCode || first.stringValue.empty()) {
        return;
    }
    // The text is outside input: it only goes to the service as the request's value.
    platform::AudioServicesPlaySystemSound(platform::kSystemSoundIDVibrate);
    // Each scan gets its own presenter, so its state starts without the result of an earlier scan.
    presenter = std::make_shared<QRCodePresenter>(this);
    presenter->scanQR(first.stringValue);
    // The scan is logged as soon as the request is made, whatever the service answers.
    AnalyticManager::shared().logScanQrcode(first.stringValue);
    AnalyticManager::shared().logAccountScanQrcode("N/A");
}

void QRCodeViewController::startLoading() {
    showLoading(*this, true);
}

void QRCodeViewController::finishLoading() {
    showLoading(*this, false);
}

void QRCodeViewController::showFailure(const std::string& message) {
    showNoDataDialog(*this, message, "", true);
}

// The link comes from the service's answer, not from the scanned text, which is never opened
// directly.
void QRCodeViewController::openScanResult(const std::string& link) {
    openScanQRWebPage(*this, link);
}

} // namespace orvo
