#include "kits/json/detail/Document.hpp"

#include <boost/json/parser.hpp>

#include <algorithm>
#include <string>

namespace kits::json::detail {

// root_ lives in the arena too: assigning the parsed tree to a value of another allocator would copy it.
Document::Document(std::string_view text) : arena_(initialArenaSize(text)), root_(&arena_) {
    unsigned char stack[BOOST_JSON_STACK_BUFFER_SIZE];
    boost::json::parser parser(boost::json::storage_ptr(), parseOptions(), stack);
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
