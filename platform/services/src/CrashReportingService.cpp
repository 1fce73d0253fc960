/*
 * Records the user identifier given to crash reporting; a later call adds an entry and leaves the
 * earlier ones in the log.
 */
#include "platform/services/CrashReportingService.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

CrashReportingService& CrashReportingService::crashlytics() {
    static CrashReportingService instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void CrashReportingService::setUserID(const std::string& userID) {
    record({"setUserID", "", {{"value", userID}}});
}

} // namespace platform
