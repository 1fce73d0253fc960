/*
 * Turns a parameter's value into JSON by visiting the variant it holds with ToJson, which has an
 * overload for each kind of value. The results are new values, so the parameter itself stays
 * unchanged.
 */
#include "kits/http/ParameterValue.hpp"

namespace kits::http {

namespace {
struct ToJson {
    boost::json::value operator()(const std::string& text) const { return boost::json::value(text); }
    boost::json::value operator()(std::int64_t number) const { return boost::json::value(number); }
    boost::json::value operator()(double number) const { return boost::json::value(number); }
    boost::json::value operator()(bool flag) const { return boost::json::value(flag); }
    boost::json::value operator()(const ParameterValue::IntegerList& list) const {
        // Keeps the order of the numbers; an empty list gives an empty array, not null, as an
        // empty map gives an empty object.
        boost::json::array array;
        for (auto number : list)
            array.emplace_back(number);
        return array;
    }
    boost::json::value operator()(const ParameterValue::TextMap& map) const {
        boost::json::object object;
        for (const auto& [key, text] : map)
            object[key] = text;
        return object;
    }
    boost::json::value operator()(const boost::json::value& json) const { return json; }
};
} // namespace

boost::json::value ParameterValue::toJson() const {
    return std::visit(ToJson{}, value_);
}

} // namespace kits::http
