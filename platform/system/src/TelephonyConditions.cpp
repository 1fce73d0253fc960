#include "platform/system/TelephonyConditions.hpp"

namespace platform {

TelephonyConditions& TelephonyConditions::current() {
    static TelephonyConditions conditions;
    return conditions;
}

void TelephonyConditions::reset() {
    *this = TelephonyConditions();
}

} // namespace platform
