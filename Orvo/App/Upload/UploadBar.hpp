#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIColor.hpp"

#include <string>

namespace orvo {

// The upload bar's look: the colours of its label and of the bar with its inner bar.
enum class UploadBarState { uploading, failed, processing, published };

// What the transparent button over the label does, when there is one.
enum class UploadBarAction { none, tryAgain, watch };

// Everything an upload host shows in its upload bar. The upload service keeps the one value all
// hosts show; a host draws it and sends taps on the button back to the service.
struct UploadBar {
    bool expanded = false;  // 35 points high; collapsed, the bar has height 0
    bool animating = false; // the expand/collapse animation (1 s) is running
    UploadBarState state = UploadBarState::uploading;
    std::string text;                            // the label's plain text
    platform::NSAttributedString attributedText; // shown instead of `text` when not empty
    UploadBarAction action = UploadBarAction::none;

    // The label's colour and the colour of the bar and its inner bar for the state.
    platform::UIColor labelColor() const;
    platform::UIColor barColor() const;
    // The text the label shows (the attributed text's when there is one).
    std::string shownText() const;

    bool operator==(const UploadBar&) const = default;
};

} // namespace orvo
