#pragma once

#include "App/Upload/UploadBar.hpp"

#include <cstdint>

namespace orvo {

// A screen with an upload bar (the pillar container, the short-video screens). It registers with
// UploadService::shared() while it is on screen (addHost when it appears, removeHost when it
// disappears) and only shows what the service reports; taps on the bar's button go back through
// UploadService::tryAgain() and UploadService::watchUploadedVideo(*this).
class UploadHost {
public:
    virtual ~UploadHost() = default;

    // Draws the bar: height 35 when expanded (animated over 1 s while `animating`), else 0; the
    // state's colours; the text; a transparent button over the label for the action. The pillar
    // container also moves its content below the bar here.
    virtual void showUploadBar(const UploadBar& bar) = 0;

    // Opens the short-video feed on the published video (pushed on this host's navigation
    // controller, bottom bar hidden). Called only on the host whose WATCH was tapped.
    virtual void openUploadedVideo(std::int64_t videoID) = 0;
};

} // namespace orvo
