#include "platform/uikit/TextLayoutPreparation.hpp"

#include "TextEngine.hpp"

#include <atomic>
#include <thread>

namespace platform {

void prepareTextLayout() {
    static std::atomic<bool> started{false};
    if (started.exchange(true))
        return;
    // The engine is made once, under the guard of its static: a thread that needs it meanwhile
    // waits for this one. The thread ends when the engine is made.
    std::thread([] { (void)detail::TextEngine::shared(); }).detach();
}

} // namespace platform
