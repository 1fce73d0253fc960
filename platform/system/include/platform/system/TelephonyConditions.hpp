#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

/// The operator of a SIM as the telephony service describes it. Every field may be missing.
struct Carrier {
    std::optional<std::string> carrierName;
    std::optional<std::string> mobileCountryCode;
    std::optional<std::string> mobileNetworkCode;
    std::optional<std::string> isoCountryCode;
};

/// The names of the radio access technologies the telephony service reports.
namespace RadioAccessTechnology {
inline constexpr const char* gprs = "CTRadioAccessTechnologyGPRS";
inline constexpr const char* edge = "CTRadioAccessTechnologyEdge";
inline constexpr const char* wcdma = "CTRadioAccessTechnologyWCDMA";
inline constexpr const char* hsdpa = "CTRadioAccessTechnologyHSDPA";
inline constexpr const char* hsupa = "CTRadioAccessTechnologyHSUPA";
inline constexpr const char* cdma1x = "CTRadioAccessTechnologyCDMA1x";
inline constexpr const char* cdmaEVDORev0 = "CTRadioAccessTechnologyCDMAEVDORev0";
inline constexpr const char* cdmaEVDORevA = "CTRadioAccessTechnologyCDMAEVDORevA";
inline constexpr const char* cdmaEVDORevB = "CTRadioAccessTechnologyCDMAEVDORevB";
inline constexpr const char* eHRPD = "CTRadioAccessTechnologyeHRPD";
inline constexpr const char* lte = "CTRadioAccessTechnologyLTE";
inline constexpr const char* nrNSA = "CTRadioAccessTechnologyNRNSA";
inline constexpr const char* nr = "CTRadioAccessTechnologyNR";
} // namespace RadioAccessTechnology

/// The simulated device's SIM and radio. Starts with no SIM and no radio technology;
/// tests and the simulator shell set them; reset() returns to the start state.
class TelephonyConditions {
public:
    static TelephonyConditions& current();

    void setCarrier(std::optional<Carrier> carrier) { carrier_ = std::move(carrier); }
    const std::optional<Carrier>& carrier() const { return carrier_; }
    void setRadioAccessTechnology(std::optional<std::string> name) { radio_ = std::move(name); }
    const std::optional<std::string>& radioAccessTechnology() const { return radio_; }

    void reset();

private:
    TelephonyConditions() = default;
    std::optional<Carrier> carrier_;
    std::optional<std::string> radio_;
};

} // namespace platform
