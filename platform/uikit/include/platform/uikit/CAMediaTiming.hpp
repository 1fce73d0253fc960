#pragma once

#include "platform/uikit/CALayer.hpp"

namespace platform {

// The timing of a layer: its local time is (parent time - beginTime) x speed + timeOffset. A
// speed of 0 freezes the view animations running on the layer where they stand, on the run
// loop's clock, until the speed is set again; they then run for the time they had left.
// Times are run-loop seconds (CACurrentMediaTime).
double CACurrentMediaTime();

double speed(const CALayer& layer);
void setSpeed(CALayer& layer, double speed);
double timeOffset(const CALayer& layer);
void setTimeOffset(CALayer& layer, double offset);
double beginTime(const CALayer& layer);
void setBeginTime(CALayer& layer, double time);
// A media time in the layer's local time.
double convertTime(const CALayer& layer, double mediaTime);

} // namespace platform
