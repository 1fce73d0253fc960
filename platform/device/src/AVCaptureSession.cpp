/*
 * Simulates a capture session that looks for QR codes in frames handed to it. startRunning enters
 * the session in a shared list, which runningSessions prunes and returns. showFrame cuts a frame
 * down to the output's rectangle of interest, reads the codes, returns them and also queues them
 * for the output's delegate on the main loop. The preview layer converts a rectangle on screen
 * into the unit coordinates that rectangle uses. Played system sounds are only recorded by their
 * number.
 */
#include "platform/device/AVCaptureSession.hpp"

#include "platform/device/QRCodeReader.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Weak pointers, so that being listed does not keep a session alive after its owners let go.
std::vector<std::weak_ptr<AVCaptureSession>>& sessions() {
    static std::vector<std::weak_ptr<AVCaptureSession>> running;
    return running;
}

// The part of `frame` inside `unit` (unit coordinates of the frame, clamped to it).
Bitmap cropped(const Bitmap& frame, const CGRect& unit) {
    // Each edge is rounded by itself and the size is the difference. With a width of 101, a unit
    // range of 0.25 to 0.75 gives 25.25 and 75.75, so columns 25 up to but not including 76: 51
    // pixels.
    const auto edge = [](double value, int size) {
        return std::clamp(static_cast<int>(std::lround(value * size)), 0, size);
    };
    const int left = edge(unit.minX(), frame.width);
    const int top = edge(unit.minY(), frame.height);
    const int right = edge(unit.maxX(), frame.width);
    const int bottom = edge(unit.maxY(), frame.height);
    Bitmap part;
    part.width = right - left;
    part.height = bottom - top;
    if (part.isEmpty()) {
        return {};
    }
    part.rgba.reserve(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height) * 4);
    for (int y = top; y < bottom; ++y) {
        // Rows lie one after another without padding, four bytes a pixel, so row y starts y *
        // width pixels in and the cut begins `left` pixels later.
        const auto row = frame.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * frame.width + left) * 4;
        part.rgba.insert(part.rgba.end(), row, row + static_cast<std::ptrdiff_t>(part.width) * 4);
    }
    return part;
}

} // namespace

CGRect AVCaptureVideoPreviewLayer::metadataOutputRectOfInterestForRect(const CGRect& rect) const {
    const CGRect area = bounds();
    // A layer without an area would mean dividing by zero; the whole frame is used instead.
    if (area.width() <= 0 || area.height() <= 0) {
        return {0, 0, 1, 1};
    }
    // In a layer of 200 by 400 at the origin, the rectangle (50, 100, 100, 200) becomes (0.25,
    // 0.25, 0.5, 0.5).
    return {(rect.origin.x - area.origin.x) / area.width(), (rect.origin.y - area.origin.y) / area.height(),
            rect.size.width / area.width(), rect.size.height / area.height()};
}

void AVCaptureSession::startRunning() {
    if (!running_) {
        // The lock gives nothing for a session not owned by a shared_ptr; such a session runs but
        // is not listed.
        if (auto self = weak_from_this().lock()) {
            sessions().push_back(self);
        }
    }
    running_ = true;
}

void AVCaptureSession::stopRunning() {
    // The list entry stays until the next runningSessions call removes it.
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
    // The output reports only the types asked for, so without the QR type the frame is not even
    // searched.
    if (std::find(types.begin(), types.end(), AVMetadataObjectTypeQRCode) == types.end()) {
        return objects;
    }
    const CGRect unit = output_->rectOfInterest_;
    // A full rectangle skips the copy that cropping makes.
    const bool whole = unit == CGRect{0, 0, 1, 1};
    for (auto& text : readQRCodes(whole ? frame : cropped(frame, unit))) {
        objects.push_back({AVMetadataObjectTypeQRCode, std::move(text)});
    }
    if (!objects.empty()) {
        // The delegate is looked up when the block runs, so one set or cleared in the meantime is
        // respected. A frame without codes queues nothing.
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
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { sounds.clear(); });
    return sounds;
}

void AudioServicesPlaySystemSound(unsigned soundID) {
    playedSystemSounds().push_back(soundID);
}

} // namespace platform
