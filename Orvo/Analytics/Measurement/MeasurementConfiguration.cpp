/*
 * Both launch values are looked up in the main bundle anew on each call, so nothing is cached
 * here.
 */
#include "Analytics/Measurement/MeasurementConfiguration.hpp"

#include "platform/foundation/Bundle.hpp"

namespace orvo {

std::string measurementClientKey() {
    return platform::Bundle::main().settingString("measurementClientKey").value_or(std::string());
}

std::string measurementProductDomain() {
    return platform::Bundle::main().serviceHost("measurement", "production").value_or(std::string());
}

} // namespace orvo
