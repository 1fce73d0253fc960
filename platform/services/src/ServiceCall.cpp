/*
 * Writes recorded calls as readable text, such as logEvent("play", {"count": 3}). Each value type
 * has its own form, so the text "3" keeps its quotes and the number 3 has none.
 */
#include "platform/services/ServiceCall.hpp"

#include <sstream>

namespace platform {

std::string describe(const ServiceValue& value) {
    struct Describer {
        std::string operator()(const std::string& text) const { return '"' + text + '"'; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const {
            // A stream prints six significant digits by default and no trailing zeros: 0.5 stays
            // 0.5, 2.0 becomes 2 and 1234567.0 becomes 1.23457e+06.
            std::ostringstream out;
            out << number;
            return out.str();
        }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Describer{}, value);
}

std::string describe(const ServiceParameters& parameters) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : parameters) {
        text += first ? "" : ", ";
        text += '"' + key + "\": " + describe(value);
        first = false;
    }
    return text + "}";
}

std::ostream& operator<<(std::ostream& out, const ServiceCall& call) {
    return out << call.method << "(\"" << call.name << "\", " << describe(call.parameters) << ")";
}

} // namespace platform
