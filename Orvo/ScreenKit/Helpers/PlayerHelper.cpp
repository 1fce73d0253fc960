/*
 * Keeps one PlayerHelper, made on first use; a reset assigns over it, so references stay valid.
 */
#include "ScreenKit/Helpers/PlayerHelper.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace orvo {

PlayerHelper& PlayerHelper::shared() {
    static PlayerHelper helper;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { helper = PlayerHelper(); });
    return helper;
}

} // namespace orvo
