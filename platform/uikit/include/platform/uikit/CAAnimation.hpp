#pragma once

#include <memory>
#include <string>

namespace platform {

enum class CAMediaTimingFunction { linear, easeIn, easeOut, easeInEaseOut, defaultTiming };

// An explicit animation added to a layer. It stays in the layer's list until it has run: at the
// next display pass when animations complete at once, after its duration on the run loop's clock
// otherwise.
class CAAnimation {
public:
    virtual ~CAAnimation() = default;

    double duration = 0.25;
    CAMediaTimingFunction timingFunction = CAMediaTimingFunction::defaultTiming;
};

// A transition that plays over the next change of the layer's content.
class CATransition : public CAAnimation {
public:
    // The transition types: "fade", "moveIn", "push", "reveal".
    static constexpr const char* fade = "fade";
    static constexpr const char* moveIn = "moveIn";
    static constexpr const char* push = "push";
    static constexpr const char* reveal = "reveal";

    std::string type = fade;
    // "fromLeft", "fromRight", "fromTop", "fromBottom" or empty.
    std::string subtype;
};

} // namespace platform
