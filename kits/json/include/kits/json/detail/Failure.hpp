#pragma once

#include "kits/json/DecodeError.hpp"

#include <boost/json/value.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kits::json::detail {

// Collects why a decode failed while the reader unwinds. The path is gathered innermost first and
// only on failure, so a successful decode never builds a path.
class Failure {
public:
    // Each returns false, so a reader can `return failure.xxx(...)`.
    bool fail(std::string message);
    bool typeMismatch(std::string_view expected, const boost::json::value& got);
    bool missingKey();

    void enterKey(std::string_view key);
    void enterIndex(std::size_t index);

    DecodeError error() const;

private:
    struct Segment {
        std::string key; // empty for an array index
        std::size_t index = 0;
        bool isIndex = false;
    };

    std::string message_;
    std::vector<Segment> innermostFirst_;
};

// "null", "boolean", "number", "string", "array" or "object".
std::string_view kindName(const boost::json::value& value);

} // namespace kits::json::detail
