/*
 * Records the style of each impact in one process-wide list, shared by all generators and kept in
 * order until resetRecordedImpacts() empties it.
 */
#include "platform/uikit/UIImpactFeedbackGenerator.hpp"

namespace platform {

namespace {
std::vector<UIImpactFeedbackStyle>& impacts() {
    static std::vector<UIImpactFeedbackStyle> recorded;
    return recorded;
}
} // namespace

void UIImpactFeedbackGenerator::impactOccurred() {
    impacts().push_back(style_);
}

const std::vector<UIImpactFeedbackStyle>& UIImpactFeedbackGenerator::recordedImpacts() {
    return impacts();
}

void UIImpactFeedbackGenerator::resetRecordedImpacts() {
    impacts().clear();
}

} // namespace platform
