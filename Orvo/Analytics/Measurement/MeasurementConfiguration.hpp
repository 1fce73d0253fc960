#pragma once

#include <string>

namespace orvo {

// What the app starts the measurement SDK with at launch, from the main bundle: the client key
// (the setting "measurementClientKey") and the production collector's host (the "measurement"
// host of ServiceHosts.json's production section). Empty when the bundle lacks them.
std::string measurementClientKey();
std::string measurementProductDomain();

} // namespace orvo
