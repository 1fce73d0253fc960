#include "platform/device/AVCaptureSession.hpp"

#include "platform/device/QRCodeReader.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>

namespace platform {

void AVCaptureSession::startRunning() {
    running_ = true;
}

void AVCaptureSession::stopRunning() {
    running_ = false;
}

std::vector<AVMetadataMachineReadableCodeObject> AVCaptureSession::showFrame(const Bitmap& frame) {
    std::vector<AVMetadataMachineReadableCodeObject> objects;
    if (!running_ || !input_.device || !output_) {
        return objects;
    }
    const auto& types = output_->types_;
    if (std::find(types.begin(), types.end(), AVMetadataObjectTypeQRCode) == types.end()) {
        return objects;
    }
    for (auto& text : readQRCodes(frame)) {
        objects.push_back({AVMetadataObjectTypeQRCode, std::move(text)});
    }
    if (!objects.empty()) {
        RunLoop::main().async([output = output_, objects] {
            if (auto* delegate = output->delegate()) {
                delegate->didOutputMetadataObjects(*output, objects);
            }
        });
    }
    return objects;
}

std::vector<unsigned>& playedSystemSounds() {
    static std::vector<unsigned> sounds;
    return sounds;
}

void AudioServicesPlaySystemSound(unsigned soundID) {
    playedSystemSounds().push_back(soundID);
}

} // namespace platform
