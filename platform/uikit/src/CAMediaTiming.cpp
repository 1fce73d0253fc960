/*
 * Gives layers a clock and timing values that live in the animation engine's table, not in the
 * layer. Each setter reads the whole timing, changes one field and writes it back, so the others
 * survive.
 */
#include "platform/uikit/CAMediaTiming.hpp"

#include "AnimationEngine.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace platform {

using detail::AnimationEngine;

double CACurrentMediaTime() {
    return RunLoop::main().now();
}

double speed(const CALayer& layer) {
    return AnimationEngine::shared().timing(layer).speed;
}

void setSpeed(CALayer& layer, double value) {
    auto timing = AnimationEngine::shared().timing(layer);
    timing.speed = value;
    // The engine compares this with the stored speed and freezes or resumes the layer's animations
    // if it differs.
    AnimationEngine::shared().setTiming(layer, timing);
}

double timeOffset(const CALayer& layer) {
    return AnimationEngine::shared().timing(layer).timeOffset;
}

void setTimeOffset(CALayer& layer, double offset) {
    auto timing = AnimationEngine::shared().timing(layer);
    timing.timeOffset = offset;
    AnimationEngine::shared().setTiming(layer, timing);
}

double beginTime(const CALayer& layer) {
    return AnimationEngine::shared().timing(layer).beginTime;
}

void setBeginTime(CALayer& layer, double time) {
    auto timing = AnimationEngine::shared().timing(layer);
    timing.beginTime = time;
    AnimationEngine::shared().setTiming(layer, timing);
}

double convertTime(const CALayer& layer, double mediaTime) {
    const auto timing = AnimationEngine::shared().timing(layer);
    // With begin time 10, speed 2 and offset 1, media time 13 becomes (13 - 10) * 2 + 1 = 7. At
    // speed 0 the result stays at the offset.
    return (mediaTime - timing.beginTime) * timing.speed + timing.timeOffset;
}

} // namespace platform
