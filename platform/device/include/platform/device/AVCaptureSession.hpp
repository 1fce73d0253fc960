#pragma once

#include "platform/device/AVCaptureDevice.hpp"
#include "platform/device/Bitmap.hpp"
#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* AVMetadataObjectTypeQRCode = "org.iso.QRCode";

// A code read in a camera frame.
struct AVMetadataMachineReadableCodeObject {
    std::string type; // AVMetadataObjectTypeQRCode
    std::string stringValue;
};

class AVCaptureMetadataOutput;

class AVCaptureMetadataOutputObjectsDelegate : public virtual Object {
public:
    virtual void
    didOutputMetadataObjects(AVCaptureMetadataOutput& output,
                             const std::vector<AVMetadataMachineReadableCodeObject>& objects) = 0;
};

struct AVCaptureDeviceInput {
    std::shared_ptr<AVCaptureDevice> device;
};

// Reads codes of the chosen types out of the session's frames and tells its delegate on the main queue.
class AVCaptureMetadataOutput {
public:
    void setMetadataObjectsDelegate(AVCaptureMetadataOutputObjectsDelegate* delegate) {
        delegate_ = delegate;
    }
    AVCaptureMetadataOutputObjectsDelegate* delegate() const { return delegate_.get(); }
    void setMetadataObjectTypes(std::vector<std::string> types) { types_ = std::move(types); }
    const std::vector<std::string>& metadataObjectTypes() const { return types_; }
    // The part of each frame that is searched for codes, in unit coordinates of the frame (the
    // whole frame by default); codes outside it are not read.
    CGRect rectOfInterest() const { return rectOfInterest_; }
    void setRectOfInterest(const CGRect& rect) { rectOfInterest_ = rect; }

private:
    friend class AVCaptureSession;
    WeakRef<AVCaptureMetadataOutputObjectsDelegate> delegate_;
    std::vector<std::string> types_;
    CGRect rectOfInterest_{0, 0, 1, 1};
};

// The camera pipeline: a device input, a metadata output, running or not. Frames come from
// pictures (fixture images) through showFrame(); a running session with a QR-reading output
// decodes each frame and reports what it found.
class AVCaptureSession : public std::enable_shared_from_this<AVCaptureSession> {
public:
    bool canAddInput(const AVCaptureDeviceInput& input) const { return input.device && !input_.device; }
    void addInput(AVCaptureDeviceInput input) { input_ = std::move(input); }
    bool canAddOutput(const std::shared_ptr<AVCaptureMetadataOutput>& output) const {
        return output && !output_;
    }
    void addOutput(std::shared_ptr<AVCaptureMetadataOutput> output) { output_ = std::move(output); }
    bool hasInput() const { return input_.device != nullptr; }

    void startRunning();
    void stopRunning();
    bool isRunning() const { return running_; }
    // The sessions that run now (made with make_shared), oldest first: what the camera feeds.
    static std::vector<std::shared_ptr<AVCaptureSession>> runningSessions();

    // The camera sees `frame`. Returns the codes it read (also told to the output's delegate, on
    // the main queue); nothing when the session is stopped, has no camera or no QR output.
    std::vector<AVMetadataMachineReadableCodeObject> showFrame(const Bitmap& frame);

private:
    AVCaptureDeviceInput input_;
    std::shared_ptr<AVCaptureMetadataOutput> output_;
    bool running_ = false;
};

class AVCaptureSession;

enum class AVLayerVideoGravity { resizeAspect, resizeAspectFill, resize };

// The layer that shows a session's picture. The camera's frames fill the layer's bounds, so a
// rectangle of the layer converts to the output's unit coordinates by the bounds alone.
class AVCaptureVideoPreviewLayer : public CALayer {
public:
    explicit AVCaptureVideoPreviewLayer(std::shared_ptr<AVCaptureSession> session)
        : session_(std::move(session)) {}

    const std::shared_ptr<AVCaptureSession>& session() const { return session_; }
    AVLayerVideoGravity videoGravity = AVLayerVideoGravity::resizeAspect;

    // `rect` (in this layer's points) as a rectangle of interest of a metadata output.
    CGRect metadataOutputRectOfInterestForRect(const CGRect& rect) const;

private:
    std::shared_ptr<AVCaptureSession> session_;
};

// The phone's system sounds; AudioServicesPlaySystemSound(4095) vibrates.
inline constexpr unsigned kSystemSoundIDVibrate = 4095;
void AudioServicesPlaySystemSound(unsigned soundID);
// The sounds played so far, in order (tests read and clear them).
std::vector<unsigned>& playedSystemSounds();

} // namespace platform
