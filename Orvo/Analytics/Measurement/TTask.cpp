/*
 * Brings a task's completion and progress to the main run loop through closures that hold only a
 * weak pointer. Each closure locks it when it runs, so a queued step does not keep its task alive,
 * and one whose task is gone does nothing.
 */
#include "Analytics/Measurement/TTask.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <cstdio>
#include <exception>

namespace orvo {

// The task must be owned by a shared_ptr; otherwise weak_from_this is empty and ttDone is not run.
void TTask::start() {
    std::weak_ptr<TTask> weak = weak_from_this();
    ttBackground([weak] {
        platform::RunLoop::main().async([weak] {
            std::shared_ptr<TTask> task = weak.lock();
            if (!task) {
                return;
            }
            // A std::exception from ttDone is logged here instead of passing into the run loop.
            try {
                task->ttDone();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "TTask: completion failed: %s\n", error.what());
            }
        });
    });
}

void TTask::ttDuring(const std::vector<std::string>&) {}

void TTask::ttUpdate(std::vector<std::string> values) {
    std::weak_ptr<TTask> weak = weak_from_this();
    platform::RunLoop::main().async([weak, values = std::move(values)] {
        if (std::shared_ptr<TTask> task = weak.lock()) {
            task->ttDuring(values);
        }
    });
}

} // namespace orvo
