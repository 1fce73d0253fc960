#include "platform/foundation/SharedReset.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct ResetList {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

ResetList& resetList() {
    // Lives as long as the process: a shared instance may register during static destruction.
    static ResetList* shared = new ResetList();
    return *shared;
}

} // namespace

bool resetWithMainLoop(std::function<void()> reset) {
    ResetList& shared = resetList();
    std::lock_guard lock(shared.mutex);
    shared.resets.push_back(std::move(reset));
    return true;
}

namespace detail {

void runSharedResets() {
    ResetList& shared = resetList();
    // A reset may make (and so register) another shared instance: its reset joins the end of the
    // list and runs in this pass too. Run by index, without the lock.
    for (std::size_t index = 0;; ++index) {
        std::function<void()> reset;
        {
            std::lock_guard lock(shared.mutex);
            if (index >= shared.resets.size()) {
                return;
            }
            reset = shared.resets[index];
        }
        reset();
    }
}

} // namespace detail
} // namespace platform
