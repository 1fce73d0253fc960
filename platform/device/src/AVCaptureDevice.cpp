/*
 * Simulates the phone's camera, its permission prompt and its torch. One shared state, built on
 * first use, holds whether a camera exists, the permission status, the answer the simulated person
 * will give and the device object itself. A request turns an undecided status into that answer and
 * reports it through the main run loop. Torch calls change the device only between
 * lockForConfiguration and unlockForConfiguration.
 */
#include "platform/device/AVCaptureDevice.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {
namespace {

struct CameraState {
    bool available = true;
    AVAuthorizationStatus status = AVAuthorizationStatus::notDetermined;
    bool answer = true;
    std::shared_ptr<AVCaptureDevice> device = std::make_shared<AVCaptureDevice>();
};

CameraState& camera() {
    static CameraState state;
    // A function-local static is initialised once, so the reset is registered on the first call
    // and not again on later ones.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { state = CameraState{}; });
    return state;
}

} // namespace

std::shared_ptr<AVCaptureDevice> AVCaptureDevice::defaultVideoDevice() {
    return camera().available ? camera().device : nullptr;
}

void AVCaptureDevice::setCameraAvailable(bool available) {
    camera().available = available;
}

AVAuthorizationStatus AVCaptureDevice::authorizationStatusForVideo() {
    return camera().status;
}

void AVCaptureDevice::requestAccessForVideo(std::function<void(bool granted)> handler) {
    // The prepared answer counts only while the status is undecided; after that, setUserAnswer
    // changes nothing here until the status is notDetermined again.
    if (camera().status == AVAuthorizationStatus::notDetermined) {
        camera().status = camera().answer ? AVAuthorizationStatus::authorized : AVAuthorizationStatus::denied;
    }
    // Taken before queueing, so the handler hears the result of this request even if the status
    // changes before the loop runs it.
    bool granted = camera().status == AVAuthorizationStatus::authorized;
    RunLoop::main().async([handler = std::move(handler), granted] {
        if (handler) {
            handler(granted);
        }
    });
}

void AVCaptureDevice::setUserAnswer(bool granted) {
    camera().answer = granted;
}

void AVCaptureDevice::setAuthorizationStatus(AVAuthorizationStatus status) {
    camera().status = status;
}

bool AVCaptureDevice::lockForConfiguration() {
    // The lock does not count: a second call fails until unlockForConfiguration, even for the same
    // caller.
    if (locked_) {
        return false;
    }
    locked_ = true;
    return true;
}

void AVCaptureDevice::unlockForConfiguration() {
    locked_ = false;
}

std::optional<std::string> AVCaptureDevice::setTorchModeOn(double level) {
    if (!locked_) {
        return "the device is not locked for configuration";
    }
    if (level <= 0 || level > 1) {
        return "the torch level must be above 0 and at most 1";
    }
    torchMode_ = AVCaptureTorchMode::on;
    torchLevel_ = level;
    return std::nullopt;
}

std::optional<std::string> AVCaptureDevice::setTorchMode(AVCaptureTorchMode mode) {
    if (!locked_) {
        return "the device is not locked for configuration";
    }
    torchMode_ = mode;
    // This call takes no level, so on means full strength, 1.0, and the other modes store 0.
    torchLevel_ = mode == AVCaptureTorchMode::on ? 1.0 : 0.0;
    return std::nullopt;
}

void AVCaptureDevice::reset() {
    camera() = CameraState{};
}

} // namespace platform
