/*
 * Keeps a collection sorted while single changes arrive. Two structures move together: the shared
 * sorted list, and a map from each id to the value it was last sorted by, which lets a change find
 * the old entry by binary search. replaceAll() rebuilds both, apply() updates both, and snapshot()
 * shares the list without copying it. Direction and limit are applied only in the snapshot, so
 * documents beyond the limit stay stored and can move into view later.
 */
#include "ArrangedDocuments.hpp"

#include "FieldOrder.hpp"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace platform {
namespace {

// Gives sortValue() a non-null result when there is no ordering field, because null there means
// the document is left out.
const boost::json::value& unordered() {
    static const boost::json::value null;
    return null;
}

} // namespace

ArrangedDocuments::ArrangedDocuments(std::optional<std::string> orderField, bool descending,
                                     std::optional<std::size_t> limit)
    : orderField_(std::move(orderField)), descending_(descending), limit_(limit),
      stored_(std::make_shared<std::vector<DocumentSnapshot>>()) {}

const boost::json::value* ArrangedDocuments::sortValue(const DocumentSnapshot& document) const {
    return orderField_ ? document.get(*orderField_) : &unordered();
}

// Ties on the value are broken by id, so documents with distinct ids have one definite order. With
// an ordering field, both pointers must be non-null.
bool ArrangedDocuments::precedes(const boost::json::value* a, const std::string& idA,
                                 const boost::json::value* b, const std::string& idB) const {
    if (orderField_) {
        if (int order = compareFieldValues(*a, *b); order != 0) {
            return order < 0;
        }
    }
    return idA < idB;
}

std::vector<DocumentSnapshot>::iterator ArrangedDocuments::position(std::vector<DocumentSnapshot>& documents,
                                                                    const boost::json::value& value,
                                                                    const std::string& id) const {
    return std::lower_bound(documents.begin(), documents.end(), id,
                            [&](const DocumentSnapshot& document, const std::string& wanted) {
                                return precedes(sortValue(document), document.documentID, &value, wanted);
                            });
}

// Call this before taking iterators: when a snapshot shares the list, stored_ is replaced by a
// copy and iterators into the former list would not belong to it.
std::vector<DocumentSnapshot>& ArrangedDocuments::writable() {
    if (stored_.use_count() > 1) {
        stored_ = std::make_shared<std::vector<DocumentSnapshot>>(*stored_);
    }
    return *stored_;
}

void ArrangedDocuments::replaceAll(std::vector<DocumentSnapshot> documents) {
    known_.clear();
    auto arranged = std::make_shared<std::vector<DocumentSnapshot>>();
    // The last of two documents with one id wins, as it would have as a change.
    std::unordered_set<std::string> seen;
    // Walking backwards makes the first sighting of an id the last one received: of a=1, b=2, a=3
    // the entries b=2 and a=3 remain.
    for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
        if (!seen.insert(document->documentID).second) {
            continue;
        }
        const boost::json::value* value = sortValue(*document);
        // The value points into the document, so it is copied before the document is moved away
        // below.
        known_[document->documentID] = value ? std::optional(*value) : std::nullopt;
        if (value) {
            arranged->push_back(std::move(*document));
        }
    }
    std::sort(arranged->begin(), arranged->end(), [&](const DocumentSnapshot& a, const DocumentSnapshot& b) {
        return precedes(sortValue(a), a.documentID, sortValue(b), b.documentID);
    });
    stored_ = std::move(arranged);
}

void ArrangedDocuments::apply(DocumentSnapshot document) {
    auto& documents = writable();
    auto& known = known_[document.documentID];
    // The search uses the old sort value, since the incoming document may sort elsewhere. Nothing
    // is stored here for a new id or for a document that lacked the ordering field.
    if (known) {
        auto old = position(documents, *known, document.documentID);
        if (old != documents.end() && old->documentID == document.documentID) {
            documents.erase(old);
        }
    }
    const boost::json::value* value = sortValue(document);
    known = value ? std::optional(*value) : std::nullopt;
    if (value) {
        auto at = position(documents, *value, document.documentID);
        documents.insert(at, std::move(document));
    }
}

DocumentList ArrangedDocuments::snapshot() const {
    // With 1, 2, 3 stored and a limit of 2, an ascending query shows 1, 2 and a descending one 3,
    // 2.
    return DocumentList(stored_, descending_, limit_.value_or(std::numeric_limits<std::size_t>::max()));
}

} // namespace platform
