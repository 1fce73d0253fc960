/*
 * Asks the application's delegate for the container; a delegate of another type gives null.
 */
#include "ScreenKit/Base/ScreenChrome.hpp"

#include "platform/uikit/UIApplication.hpp"

namespace orvo {

ScreenChrome* screenChrome() {
    auto* owner = dynamic_cast<ScreenChromeOwner*>(platform::UIApplication::shared().delegate());
    return owner ? owner->screenChrome() : nullptr;
}

} // namespace orvo
