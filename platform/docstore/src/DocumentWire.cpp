/*
 * Turns the JSON body of a store answer into document snapshots and a feed position. The size is
 * checked first, then the list and the position, and a failure in any of these refuses the whole
 * answer as dataLoss. After that each list item is decoded by itself, and one that does not decode
 * is skipped with a line on stderr.
 */
#include "DocumentWire.hpp"

#include <boost/json/parse.hpp>

#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr std::size_t kMaxIdBytes = 1500;

FirestoreError dataLoss(std::string why) {
    return {FirestoreErrorCode::dataLoss,
            "The document store sent an answer that cannot be read: " + std::move(why)};
}

// Takes the document's fields out of `value`.
std::optional<DocumentSnapshot> decodeDocument(boost::json::value& value, std::string& problem) {
    auto* object = value.if_object();
    const auto* id = object ? object->if_contains("id") : nullptr;
    auto* fields = object ? object->if_contains("fields") : nullptr;
    // An id of exactly 1500 bytes still passes; an empty one or one of 1501 bytes drops the
    // document.
    if (!id || !id->is_string() || id->as_string().empty() || id->as_string().size() > kMaxIdBytes) {
        problem = "no usable \"id\"";
        return std::nullopt;
    }
    if (!fields || !fields->is_object()) {
        problem = "\"fields\" is not an object";
        return std::nullopt;
    }
    return DocumentSnapshot{std::string(id->as_string()), std::move(fields->as_object())};
}

} // namespace

FirestoreError answerTooLarge(std::size_t maxBytes) {
    return dataLoss("the answer is larger than " + std::to_string(maxBytes) + " bytes");
}

std::variant<DocumentsAnswer, FirestoreError>
decodeDocumentsAnswer(const std::string& body, const char* listKey, std::size_t maxBytes) {
    if (body.size() > maxBytes) {
        return answerTooLarge(maxBytes);
    }
    boost::system::error_code error;
    // A parse failure leaves `object` null, so malformed JSON and a missing list end in the same
    // error below.
    auto value = boost::json::parse(body, error);
    auto* object = error ? nullptr : value.if_object();
    auto* list = object ? object->if_contains(listKey) : nullptr;
    const auto* position = object ? object->if_contains("seq") : nullptr;
    if (!list || !list->is_array()) {
        return dataLoss(std::string("no \"") + listKey + "\" list");
    }
    // Boost.JSON parses 42 as int64 and uses uint64 only above the int64 range, so both kinds are
    // accepted; -1 and 4.0 are refused.
    if (!position || !(position->is_uint64() || (position->is_int64() && position->as_int64() >= 0))) {
        return dataLoss("no feed position");
    }
    DocumentsAnswer answer;
    answer.position =
        position->is_uint64() ? position->as_uint64() : static_cast<std::uint64_t>(position->as_int64());
    std::size_t index = 0;
    for (auto& item : list->as_array()) {
        std::string problem;
        if (auto document = decodeDocument(item, problem)) {
            answer.documents.push_back(std::move(*document));
        } else {
            std::fprintf(stderr, "Document store: skipped document %zu of an answer: %s\n", index,
                         problem.c_str());
        }
        // Counts skipped items too, so the logged number is the item's zero-based place in the
        // list.
        ++index;
    }
    return answer;
}

} // namespace platform
