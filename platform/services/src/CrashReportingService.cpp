#include "platform/services/CrashReportingService.hpp"

namespace platform {

CrashReportingService& CrashReportingService::crashlytics() {
    static CrashReportingService instance;
    return instance;
}

void CrashReportingService::setUserID(const std::string& userID) {
    record({"setUserID", "", {{"value", userID}}});
}

} // namespace platform
