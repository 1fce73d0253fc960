#pragma once

#include "kits/http/Error.hpp"

#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIProgressView.hpp"

#include <memory>

namespace orvo {

// The thin load-progress bar of the web pages and the timer that moves it: while a load runs it
// grows by 0.05 a tick and stops at 0.95; once the load has finished it grows by 0.1 a tick and
// hides at 1.0, and the timer ends. A failed load or a page that goes away stops the timer. The
// bar shows only from the start of a load: laying the page out places it and never shows it.
class WebLoadProgress {
public:
    // One tick (about 60 a second).
    static constexpr double kTick = 0.01667;

    explicit WebLoadProgress(platform::UIColor tint);
    ~WebLoadProgress();
    WebLoadProgress(const WebLoadProgress&) = delete;
    WebLoadProgress& operator=(const WebLoadProgress&) = delete;

    const std::shared_ptr<platform::UIProgressView>& view() const { return view_; }
    bool isFinishLoaded() const { return finished_; }
    bool isTimerRunning() const { return !timer_.expired(); }

    // A load started: back to 0 and a new timer.
    void start();
    // The load finished: the bar fills up from here.
    void finish() { finished_ = true; }
    // A load failed: the bar stops where it is. A load cancelled because a newer one replaced it
    // is no failure of the page: the bar goes on for the newer load.
    void loadFailed(const kits::http::Error& error);
    void stop();
    void tick();

private:
    std::shared_ptr<platform::UIProgressView> view_;
    bool finished_ = false;
    std::weak_ptr<platform::Timer> timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvo
