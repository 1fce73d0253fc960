#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AVAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };
enum class AVCaptureTorchMode { off = 0, on = 1, automatic = 2 };

// The device's back camera. Whether the device has one, the person's answer to the camera prompt
// and the torch are recorded state that tests set and read.
class AVCaptureDevice {
public:
    // The default video camera, or nullptr on a device without one (setCameraAvailable(false)).
    static std::shared_ptr<AVCaptureDevice> defaultVideoDevice();
    static void setCameraAvailable(bool available);

    static AVAuthorizationStatus authorizationStatusForVideo();
    // Asks once; the handler gets the person's answer (granted unless setUserAnswer(false)) on the main
    // queue.
    static void requestAccessForVideo(std::function<void(bool granted)> handler);
    static void setUserAnswer(bool granted);
    static void setAuthorizationStatus(AVAuthorizationStatus status);

    bool hasTorch() const { return true; }
    // Configuration changes need the lock; false when the device is locked already.
    bool lockForConfiguration();
    void unlockForConfiguration();
    AVCaptureTorchMode torchMode() const { return torchMode_; }
    double torchLevel() const { return torchLevel_; }
    // Returns an error text when the device is not locked for configuration.
    std::optional<std::string> setTorchModeOn(double level);
    std::optional<std::string> setTorchMode(AVCaptureTorchMode mode);

    // Back to a fresh device: a camera, not yet asked, torch off.
    static void reset();

private:
    bool locked_ = false;
    AVCaptureTorchMode torchMode_ = AVCaptureTorchMode::off;
    double torchLevel_ = 0;
};

} // namespace platform
