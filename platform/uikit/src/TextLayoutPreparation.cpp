#include "platform/uikit/TextLayoutPreparation.hpp"

#include "Graphics.hpp"
#include "TextLayoutReadiness.hpp"

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/FlushWorker.hpp"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The set-up's state. Never destroyed: the set-up thread may still be finishing while the process
// ends. `done` is an eventfd the thread makes readable once, when the graphics are loaded; it stays
// readable (nothing reads it), so a watch on it set after the set-up ended fires at once.
struct Preparation {
    std::atomic<bool> started{false};
    std::atomic<bool> ready{false};
    // The thread that started the set-up, whose waits for it are counted.
    std::atomic<std::thread::id> starter{};
    int done = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The main thread's only.
    std::vector<RunLoop::Block> waiting;
    bool watching = false;
    double waitedSeconds = 0;
};

Preparation& preparation() {
    static Preparation& state = *new Preparation;
    return state;
}

bool preparing(const Preparation& state) {
    return state.started.load() && !state.ready.load();
}

// Queues the blocks held back for the set-up (main thread).
void releaseWaiting(Preparation& state) {
    if (state.watching) {
        RunLoop::main().unwatchFd(state.done);
        state.watching = false;
    }
    for (RunLoop::Block& block : std::exchange(state.waiting, {}))
        RunLoop::main().async(std::move(block));
}

} // namespace

void prepareTextLayout() {
    Preparation& state = preparation();
    if (state.started.load())
        return;
    state.starter.store(std::this_thread::get_id());
    state.started.store(true);
    static bool registered = (RunLoop::main().addResetHandler([] {
        preparation().waiting.clear();
        preparation().watching = false;
        preparation().waitedSeconds = 0;
    }),
                              true);
    (void)registered;
    // A thread made while the graphics' libraries are being mapped waits for the dynamic loader's
    // lock until they all are: the stores' flush thread, which the launch's first save would make
    // then, is made before.
    FlushWorker::shared().start();
    // The graphics are made once, under the guard of their static: a thread that needs them
    // meanwhile waits for this one. The thread ends when they are made.
    std::thread([&state] {
        (void)detail::Graphics::shared();
        state.ready.store(true);
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(state.done, &one, sizeof one);
    }).detach();
}

bool waitForTextLayout() {
    Preparation& state = preparation();
    const bool waited = preparing(state);
    if (waited)
        (void)detail::Graphics::shared();
    releaseWaiting(state);
    return waited;
}

double textLayoutWaitSeconds() {
    return preparation().waitedSeconds;
}

namespace detail {

bool deferUntilTextLayoutPrepared(RunLoop::Block block) {
    Preparation& state = preparation();
    if (!preparing(state))
        return false;
    state.waiting.push_back(std::move(block));
    if (!state.watching) {
        state.watching = true;
        RunLoop::main().watchFd(state.done, true, false,
                                [](int, bool, bool) { releaseWaiting(preparation()); });
    }
    return true;
}

std::optional<double> beginTextLayoutWait() {
    const Preparation& state = preparation();
    if (!preparing(state) || state.starter.load() != std::this_thread::get_id())
        return std::nullopt;
    return monotonicNow();
}

void endTextLayoutWait(double began) {
    Preparation& state = preparation();
    state.waitedSeconds += monotonicNow() - began;
    // The graphics are made: the set-up is done for this thread from here, though its own thread
    // may not have said so yet (what follows is not counted as a wait).
    state.ready.store(true);
}

} // namespace detail
} // namespace platform
