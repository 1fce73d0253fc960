#pragma once

#include "platform/services/ServiceRecorder.hpp"

#include <string>

namespace platform {

// Stand-in for the crash-reporting part of the app-services SDK: it records the identity the app
// attaches to crash reports instead of sending anything.
//
// Recorded calls (method, name, parameters):
//   "setUserID"  ""  {"value": text}
class CrashReportingService : public ServiceRecorder {
public:
    static CrashReportingService& crashlytics();

    void setUserID(const std::string& userID);

    void reset() { clearCalls(); }

private:
    CrashReportingService() = default;
};

} // namespace platform
