/*
 * Animates a bar's width and reports how the run ended, writing the outcome into the linked story
 * as well. The identifier, index and story must be set before the bar ends for a normal end to be
 * reported.
 */
#include "Classes/UI/Story/IGSnapProgressView.hpp"

#include "platform/uikit/CAMediaTiming.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

namespace orvo {

void IGSnapProgressView::start(double duration, const platform::UIView& holder, Completion completion) {
    const double width = holder.frame().size.width;
    platform::WeakRef<IGSnapProgressView> self(this);
    platform::UIView::animate(
        duration, 0, platform::curveLinear,
        [this, width] {
            auto target = frame();
            target.size.width = width;
            setFrame(target);
        },
        [self, completion](bool finished) {
            auto* bar = self.get();
            auto story = bar != nullptr ? bar->story.lock() : nullptr;
            if (story) {
                story->isCancelledAbruptly = !finished;
            }
            if (!completion) {
                return;
            }
            if (!finished) {
                // A bar cut short is reported even when its data is missing, with substitute
                // values. A normal end is reported only if bar, identifier, index and story are
                // all there.
                completion(bar != nullptr ? bar->story_identifier.value_or("Unknowm") : "Unknowm",
                           bar != nullptr ? bar->snapIndex.value_or(0) : 0,
                           story ? story->isCancelledAbruptly : true);
                return;
            }
            if (bar != nullptr && bar->story_identifier && bar->snapIndex && story) {
                completion(*bar->story_identifier, *bar->snapIndex, story->isCancelledAbruptly);
            }
        });
}

void IGSnapProgressView::pause() {
    auto& bar = *layer();
    // The moment is converted to the layer's own time before the speed drops to 0; used as offset,
    // it holds the bar where it stands.
    const double pausedTime = platform::convertTime(bar, platform::CACurrentMediaTime());
    platform::setSpeed(bar, 0);
    platform::setTimeOffset(bar, pausedTime);
}

void IGSnapProgressView::resume() {
    auto& bar = *layer();
    const double pausedTime = platform::timeOffset(bar);
    platform::setSpeed(bar, 1);
    platform::setTimeOffset(bar, 0);
    // The begin time is cleared first because the conversion below depends on it. Paused at 100
    // and resumed at 105, the bar gets begin time 5 and goes on from 100.
    platform::setBeginTime(bar, 0);
    platform::setBeginTime(bar, platform::convertTime(bar, platform::CACurrentMediaTime()) - pausedTime);
}

} // namespace orvo
