/*
 * Takes the current time from the main run loop, not directly from the system clock.
 */
#include "platform/foundation/Date.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace platform {

Date Date::now() {
    return Date{RunLoop::main().now()};
}

} // namespace platform
