#pragma once

#include "kits/json/DecodeError.hpp"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse_options.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kits::json::detail {

// Nesting deeper than this is refused rather than followed: no answer of the service comes close,
// and the limit keeps hostile input from exhausting the stack.
inline constexpr std::size_t kMaxDepth = 64;

// What every parse of a text to decode accepts: standard JSON, nested at most kMaxDepth deep.
inline boost::json::parse_options parseOptions() {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    return options;
}

// The size of the arena's first block for `text`; it grows geometrically from there. Parsed trees
// take about twice the memory of their text, but a first block that large costs more page faults
// than the second block it saves (measured with bench/json_decode_bench.cpp).
inline std::size_t initialArenaSize(std::string_view text) {
    return std::max<std::size_t>(text.size(), 4096);
}

// A parsed JSON text, held only while it is being decoded into records. Its values live in one
// monotonic arena sized from the text, which makes parsing about twice as fast as the general
// allocator and frees the whole tree at once; decoders copy what they keep out of it.
class Document {
public:
    explicit Document(std::string_view text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Exactly one of these is set: the root value, or why the text is not JSON.
    const boost::json::value* root() const { return error_ ? nullptr : &root_; }
    const std::optional<DecodeError>& error() const { return error_; }

private:
    boost::json::monotonic_resource arena_;
    boost::json::value root_;
    std::optional<DecodeError> error_;
};

} // namespace kits::json::detail
