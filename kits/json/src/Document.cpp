#include "kits/json/detail/Document.hpp"

#include <boost/json/parser.hpp>

#include <algorithm>
#include <string>

namespace kits::json::detail {
namespace {

// Nesting deeper than this is refused rather than followed: no answer of the service comes close,
// and the limit keeps hostile input from exhausting the stack.
constexpr std::size_t kMaxDepth = 64;

} // namespace

// root_ lives in the arena too: assigning the parsed tree to a value of another allocator would copy it.
Document::Document(std::string_view text) : arena_(initialArenaSize(text)), root_(&arena_) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    unsigned char stack[BOOST_JSON_STACK_BUFFER_SIZE];
    boost::json::parser parser(boost::json::storage_ptr(), options, stack);
    parser.reset(&arena_);

    // The text is complete: a value cut short fails here as incomplete, trailing bytes as extra data.
    boost::json::error_code ec;
    std::size_t consumed = parser.write(text.data(), text.size(), ec);
    if (!ec) {
        root_ = parser.release();
        return;
    }
    error_ = DecodeError{{}, "malformed JSON at byte " + std::to_string(consumed) + ": " + ec.message()};
}

} // namespace kits::json::detail
