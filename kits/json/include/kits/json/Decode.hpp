#pragma once

#include "kits/json/Result.hpp"
#include "kits/json/detail/Document.hpp"
#include "kits/json/detail/Failure.hpp"
#include "kits/json/detail/Pull.hpp"
#include "kits/json/detail/Reader.hpp"

#include <boost/json/value.hpp>

#include <string_view>

namespace kits::json {

// Decodes an already parsed value into T.
//
// Rules, at every depth: a required key that is missing, null or of another JSON type fails the
// record and with it the whole value; a std::optional member that is missing or null is absent, and
// present with another type fails; a key declared with orDefault() keeps the member's initial value
// when missing or null; keys a record does not list are ignored; integers accept 120.0 and refuse
// 120.5, true and texts, and must fit the member's type; floating-point members accept any number;
// a boost::json::value member takes any value, null included, as it is.
template <class T> Result<T> decodeValue(const boost::json::value& value) {
    T out{};
    detail::Failure failure;
    if (!detail::read(value, out, failure)) {
        return failure.error();
    }
    return out;
}

// Parses `text` as one JSON document (nothing but white space may follow it) and decodes it into T.
// Malformed JSON fails with the position and the parser's reason.
//
// A text that decodes is read token by token straight into T; anything else (and the rare text
// that path leaves alone) is parsed again into a tree and read from there, which says what is
// wrong and where.
template <class T> Result<T> decode(std::string_view text) {
    {
        T out{};
        if (detail::pullWhole(text, out)) {
            return out;
        }
    }
    detail::Document document(text);
    if (document.root() == nullptr) {
        return *document.error();
    }
    return decodeValue<T>(*document.root());
}

} // namespace kits::json
