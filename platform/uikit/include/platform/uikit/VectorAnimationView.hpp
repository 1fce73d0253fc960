#pragma once

#include "platform/uikit/UIView.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A view that plays a vector animation described by a JSON file (a bundle's "<name>.json").
// Headless: it reads the animation's frame rate and frame range, and records how it was asked to
// play (looping, playing or stopped); it draws nothing of the animation. No file, or one without
// those values, leaves the view empty: animationLoaded() is false and play() does nothing.
class VectorAnimationView : public UIView {
public:
    enum class LoopMode { playOnce, loop };

    VectorAnimationView(std::string name, const std::optional<std::filesystem::path>& file);

    const std::string& animationName() const { return name_; }
    bool animationLoaded() const { return duration_.has_value(); }
    // Seconds one run of the animation takes; nothing when it did not load.
    std::optional<double> duration() const { return duration_; }

    LoopMode loopMode() const { return loopMode_; }
    void setLoopMode(LoopMode mode) { loopMode_ = mode; }
    void play();
    void stop() { playing_ = false; }
    bool isAnimationPlaying() const { return playing_; }

private:
    std::string name_;
    std::optional<double> duration_;
    LoopMode loopMode_ = LoopMode::playOnce;
    bool playing_ = false;
};

} // namespace platform
