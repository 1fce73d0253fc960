/*
 * Keeps the main screen's size in a static optional, so width() and height() come from one reading
 * until the reset empties it.
 */
#include "Classes/UI/Story/IGScreen.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <optional>

namespace orvo {

namespace {

std::optional<platform::CGSize>& readSize() {
    static std::optional<platform::CGSize> size;
    // Initialising a static registers the reset once, however often this function runs.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { size.reset(); });
    return size;
}

const platform::CGSize& screenSize() {
    auto& size = readSize();
    if (!size) {
        size = platform::UIScreen::main().bounds().size;
    }
    return *size;
}

} // namespace

double IGScreen::width() {
    return screenSize().width;
}

double IGScreen::height() {
    return screenSize().height;
}

} // namespace orvo
