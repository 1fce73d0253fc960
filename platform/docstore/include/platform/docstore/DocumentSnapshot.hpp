#pragma once

#include <boost/json/object.hpp>

#include <string>
#include <vector>

namespace platform {

// What the snapshot's data says about where it came from.
struct SnapshotMetadata {
    bool hasPendingWrites = false;
    bool isFromCache = false; // the stream is down; the documents are the last ones received
    bool operator==(const SnapshotMetadata&) const = default;
};

// One document: its id and its typed fields (strings, numbers, booleans, null, arrays, maps).
struct DocumentSnapshot {
    std::string documentID;
    boost::json::object fields;

    const boost::json::object& data() const { return fields; }
    // The field, or null when it is absent.
    const boost::json::value* get(const std::string& field) const { return fields.if_contains(field); }
};

// The documents a query matches, in the query's order.
struct QuerySnapshot {
    std::vector<DocumentSnapshot> documents;
    SnapshotMetadata metadata;

    std::size_t count() const { return documents.size(); }
    bool isEmpty() const { return documents.empty(); }
};

} // namespace platform
