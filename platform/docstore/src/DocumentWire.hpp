#pragma once

#include "platform/docstore/DocumentSnapshot.hpp"
#include "platform/docstore/FirestoreError.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An answer of the store: documents (a whole collection, or the changes since a feed position) and
// the feed position it reaches. Documents that do not decode are left out, each with a diagnostic
// line; an answer that does not decode as a whole is an error.
struct DocumentsAnswer {
    std::vector<DocumentSnapshot> documents;
    std::uint64_t position = 0;
};

// `listKey` is "documents" or "changes".
// The error of an answer larger than `maxBytes` (refused while it arrived, or once it was in).
FirestoreError answerTooLarge(std::size_t maxBytes);

std::variant<DocumentsAnswer, FirestoreError>
decodeDocumentsAnswer(const std::string& body, const char* listKey, std::size_t maxBytes);

} // namespace platform
