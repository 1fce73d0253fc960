#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <variant>

namespace platform {

// A value handed to an outside SDK: the SDKs take loosely typed dictionaries, and these are the
// value kinds the app ever passes to them.
using ServiceValue = std::variant<std::string, std::int64_t, double, bool>;

// A parameter dictionary as an outside SDK receives it. The SDKs treat it as unordered; a map keeps
// the recorded copy in a stable order so that tests can compare it whole.
using ServiceParameters = std::map<std::string, ServiceValue, std::less<>>;

// One recorded call into an outside SDK: which operation, its subject (an event name, a screen name,
// an attribute name; empty when the operation has none) and its values.
struct ServiceCall {
    std::string method;
    std::string name;
    ServiceParameters parameters;

    bool operator==(const ServiceCall&) const = default;
};

// Text form for diagnostics and test failure messages: strings quoted, numbers and flags bare.
std::string describe(const ServiceValue& value);
std::string describe(const ServiceParameters& parameters);
std::ostream& operator<<(std::ostream& out, const ServiceCall& call);

} // namespace platform
