#pragma once

#include <string>

namespace kits::json {

// Why a JSON text did not decode into a record. `path` names the value that failed, from the root of
// the document ("data.items[3].title"; empty for the document itself), `message` says what was wrong
// ("expected string, got number").
struct DecodeError {
    std::string path;
    std::string message;

    // The one diagnostic line: "data.items[3].title: expected string, got number", or the message
    // alone when the document itself failed (malformed JSON, wrong top-level type).
    std::string describe() const;

    bool operator==(const DecodeError&) const = default;
};

} // namespace kits::json
