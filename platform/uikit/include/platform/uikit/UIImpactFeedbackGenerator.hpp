#pragma once

#include <vector>

namespace platform {

enum class UIImpactFeedbackStyle { light, medium, heavy, soft, rigid };

// A haptic tap. Headless: each impact is recorded, in order, for tests and the simulator.
class UIImpactFeedbackGenerator {
public:
    explicit UIImpactFeedbackGenerator(UIImpactFeedbackStyle style = UIImpactFeedbackStyle::medium)
        : style_(style) {}

    void prepare() {}
    void impactOccurred();

    // Every impact since the last reset, by style.
    static const std::vector<UIImpactFeedbackStyle>& recordedImpacts();
    static void resetRecordedImpacts();

private:
    UIImpactFeedbackStyle style_;
};

} // namespace platform
