#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// The SDK's small base for background work. The background step may finish later (network I/O
// driven by the main run loop); once it has, the completion step runs on the main queue, never
// inside start(). Progress published with ttUpdate reaches ttDuring on the main queue. A task that
// has been released by its owner runs no step that is still due.
class TTask : public std::enable_shared_from_this<TTask> {
public:
    virtual ~TTask() = default;

    // Runs the background step. The owner keeps the task alive until its completion step.
    void start();

protected:
    // Called by the background step when it has finished.
    using Finish = std::function<void()>;

    // Main queue, after the background step.
    virtual void ttDone() {}
    // The work itself; it calls `finish` once, now or later.
    virtual void ttBackground(Finish finish) { finish(); }
    // Main queue, for each published progress.
    virtual void ttDuring(const std::vector<std::string>& values);
    // Publishes progress; any thread.
    void ttUpdate(std::vector<std::string> values);
};

} // namespace orvo
