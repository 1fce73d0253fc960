/*
 * Keeps one simulated SIM and radio state for the process, created on first use.
 */
#include "platform/system/TelephonyConditions.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

TelephonyConditions& TelephonyConditions::current() {
    static TelephonyConditions conditions;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { conditions.reset(); });
    return conditions;
}

// Assigning a fresh object clears carrier and radio together.
void TelephonyConditions::reset() {
    *this = TelephonyConditions();
}

} // namespace platform
