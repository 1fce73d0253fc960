#pragma once

#include <string>

namespace orvo {

// The mobile operator of the SIM, for the video-quality reports.
class CellularUtil {
public:
    // The operator's name for a SIM of country code "510" whose network code is a known one;
    // "N/A" in every other case (no SIM, no codes, another country, an unknown network).
    static std::string getCarrierName();
};

} // namespace orvo
