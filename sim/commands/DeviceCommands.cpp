/*
 * Feeds a library photo or a camera picture to the app. Both commands unquote their argument,
 * refuse an empty one, look for the receiver (a picker among the visible controllers, or the
 * running capture sessions) and fail if there is none. Once the input is delivered they settle the
 * screen, so the next command meets the app after it has reacted.
 */
#include "commands/Commands.hpp"

#include "ScreenSearch.hpp"
#include "Settle.hpp"
#include "Shell.hpp"

#include "platform/device/AVCaptureSession.hpp"
#include "platform/device/ImageCodec.hpp"
#include "platform/device/PhotoPicking.hpp"
#include "platform/uikit/UIImagePickerController.hpp"

#include <fstream>

namespace orvo::sim {
namespace {

// 32 << 20 is 33,554,432 bytes, or 32 MiB.
constexpr std::streamsize kMaxPictureBytes = 32 << 20;

// Decoded text as it may be printed: control characters shown as escapes.
std::string printable(const std::string& text) {
    std::string out;
    // Unsigned on purpose: where char is signed, the bytes of UTF-8 text from 0x80 up would be
    // negative, count as below 0x20 and be escaped. Byte 0x1b comes out as \x1b, from 0x1b >> 4 =
    // 1 and 0x1b & 15 = 11.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

CommandResult pickPhoto(const std::string& argument) {
    std::string name = unquote(argument);
    if (name.empty()) {
        return CommandResult::failure("usage: pick-photo NAME");
    }
    // The loop does not stop at a match, so of several pickers the last one listed is used.
    std::shared_ptr<platform::UIImagePickerController> picker;
    for (const auto& controller : visibleControllers()) {
        if (auto found = std::dynamic_pointer_cast<platform::UIImagePickerController>(controller)) {
            picker = found;
        }
    }
    if (!picker) {
        return CommandResult::failure("no photo picker on screen");
    }
    if (auto error = platform::pickPhoto(*picker, name)) {
        return CommandResult::failure(*error);
    }
    settleScreen();
    return CommandResult::ok();
}

CommandResult scanQR(const std::string& argument) {
    std::string path = unquote(argument);
    if (path.empty()) {
        return CommandResult::failure("usage: scan-qr IMAGE.png");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return CommandResult::failure("cannot read picture: " + path);
    }
    // One byte more than the limit is asked for, which tells a file of exactly 32 MiB from a
    // larger one without reading the rest. A shorter file ends the read early, and gcount() then
    // gives its real length.
    std::string data(static_cast<std::size_t>(kMaxPictureBytes) + 1, '\0');
    file.read(data.data(), kMaxPictureBytes + 1);
    data.resize(static_cast<std::size_t>(file.gcount()));
    auto picture = data.size() > static_cast<std::size_t>(kMaxPictureBytes)
                       ? std::nullopt
                       : platform::ImageCodec::decode(data);
    if (!picture) {
        return CommandResult::failure("not a PNG or JPEG picture: " + path);
    }
    auto sessions = platform::AVCaptureSession::runningSessions();
    if (sessions.empty()) {
        return CommandResult::failure("no camera is running");
    }
    std::string output;
    // Each running session gets the picture, so a code can be listed more than once.
    for (const auto& session : sessions) {
        for (const auto& code : session->showFrame(*picture)) {
            output += "read " + printable(code.stringValue) + "\n";
        }
    }
    settleScreen();
    return CommandResult::ok(output.empty() ? "no code in the picture\n" : output);
}

} // namespace

CommandResult pickPhotoCommand(CommandContext&, const std::string& argument) {
    return pickPhoto(argument);
}

CommandResult scanQrCommand(CommandContext&, const std::string& argument) {
    return scanQR(argument);
}

} // namespace orvo::sim
