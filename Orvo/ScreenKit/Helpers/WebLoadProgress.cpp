/*
 * Drives a progress bar by timer rather than by real load progress: it creeps towards 95% and
 * waits there until finished_ is set, then fills up and hides.
 */
#include "ScreenKit/Helpers/WebLoadProgress.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace orvo {

WebLoadProgress::WebLoadProgress(platform::UIColor tint)
    : view_(std::make_shared<platform::UIProgressView>()) {
    view_->progressTintColor = tint;
    view_->setHidden(true);
}

WebLoadProgress::~WebLoadProgress() {
    stop();
}

void WebLoadProgress::start() {
    view_->setProgress(0, false);
    view_->setHidden(false);
    finished_ = false;
    // Ends the timer of an earlier start, so that two never advance the bar together.
    stop();
    // The callback holds a plain `this`; the expired token tells it that the object is gone before
    // it touches it.
    std::weak_ptr<bool> alive = alive_;
    timer_ = platform::RunLoop::main().scheduleTimer(kTick, true, [this, alive](platform::Timer& timer) {
        if (alive.expired()) {
            timer.invalidate();
            return;
        }
        tick();
    });
}

void WebLoadProgress::loadFailed(const kits::http::Error& error) {
    // A cancelled load leaves the timer running.
    if (error.kind != kits::http::ErrorKind::cancelled) {
        stop();
    }
}

void WebLoadProgress::stop() {
    if (auto timer = timer_.lock()) {
        timer->invalidate();
    }
    timer_.reset();
}

void WebLoadProgress::tick() {
    const float progress = view_->progress();
    // From 0.95 the next tick fills the bar, and the one after it hides the bar and stops the
    // timer.
    if (finished_) {
        if (progress >= 1.0f) {
            view_->setHidden(true);
            stop();
        } else {
            view_->setProgress(progress + 0.1f, false);
        }
        return;
    }
    view_->setProgress(progress + 0.05f >= 0.95f ? 0.95f : progress + 0.05f, false);
}

} // namespace orvo
