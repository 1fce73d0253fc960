#pragma once

#include "platform/docstore/DocumentSnapshot.hpp"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// A listener's documents kept in its query's order as changes arrive, so a change costs a search
// and an insertion rather than a sort of the whole collection. Snapshots share the list; it is
// copied only when a change arrives while a snapshot still holds it.
class ArrangedDocuments {
public:
    ArrangedDocuments(std::optional<std::string> orderField, bool descending,
                      std::optional<std::size_t> limit);

    // Replaces everything with a whole collection.
    void replaceAll(std::vector<DocumentSnapshot> documents);
    // Adds a document, or replaces the one with its id.
    void apply(DocumentSnapshot document);
    DocumentList snapshot() const;

private:
    bool precedes(const boost::json::value* a, const std::string& idA, const boost::json::value* b,
                  const std::string& idB) const;
    // The value `document` sorts by, or nothing when the query leaves it out.
    const boost::json::value* sortValue(const DocumentSnapshot& document) const;
    std::vector<DocumentSnapshot>::iterator position(std::vector<DocumentSnapshot>& documents,
                                                     const boost::json::value& value,
                                                     const std::string& id) const;
    std::vector<DocumentSnapshot>& writable();

    std::optional<std::string> orderField_;
    bool descending_;
    std::optional<std::size_t> limit_;
    // Ascending by (ordering value, id): a descending query reads it from the back, so the newest
    // line of a chat goes on the end.
    std::shared_ptr<std::vector<DocumentSnapshot>> stored_;
    // Every document received, with the value it sorts by (none: not in the query).
    std::unordered_map<std::string, std::optional<boost::json::value>> known_;
};

} // namespace platform
