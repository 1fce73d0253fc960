#include "platform/device/AVCaptureSession.hpp"

#include "platform/device/QRCodeReader.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>

namespace platform {

namespace {

std::vector<std::weak_ptr<AVCaptureSession>>& sessions() {
    static std::vector<std::weak_ptr<AVCaptureSession>> running;
    return running;
}

} // namespace

void AVCaptureSession::startRunning() {
    if (!running_) {
        if (auto self = weak_from_this().lock()) {
            sessions().push_back(self);
        }
    }
    running_ = true;
}

void AVCaptureSession::stopRunning() {
    running_ = false;
}

std::vector<std::shared_ptr<AVCaptureSession>> AVCaptureSession::runningSessions() {
    std::erase_if(sessions(), [](const auto& weak) {
        auto session = weak.lock();
        return !session || !session->running_;
    });
    std::vector<std::shared_ptr<AVCaptureSession>> running;
    for (const auto& weak : sessions()) {
        running.push_back(weak.lock());
    }
    return running;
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
