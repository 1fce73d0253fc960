#pragma once

#include "platform/docstore/DocumentSnapshot.hpp"
#include "platform/docstore/FirestoreError.hpp"
#include "platform/docstore/ListenerRegistration.hpp"

#include <boost/json/object.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct FirestoreSettings;

// One document as a listener on it sees it: its fields, or none when the document does not exist.
struct DocumentState {
    std::string documentID;
    std::optional<boost::json::object> fields;
    SnapshotMetadata metadata;

    bool exists() const { return fields.has_value(); }
    // The fields, or nullptr when the document does not exist.
    const boost::json::object* data() const { return fields ? &*fields : nullptr; }
    bool operator==(const DocumentState&) const = default;
};

// One document of a collection, named by its id.
class DocumentReference {
public:
    using Listener = std::function<void(const std::optional<DocumentState>& snapshot,
                                        const std::optional<FirestoreError>& error)>;
    using WriteCompletion = std::function<void(const std::optional<FirestoreError>& error)>;

    DocumentReference(std::shared_ptr<const FirestoreSettings> settings, std::string collection,
                      std::string documentID);

    // Delivers the document now and after each change of it (its fields, or with metadata changes
    // included, its metadata), on the main queue, until removed. Changes of other documents of the
    // collection are not delivered.
    ListenerRegistration addSnapshotListener(bool includeMetadataChanges, Listener listener) const;
    // Replaces the document's fields (creating it when it does not exist).
    void setData(boost::json::object fields, WriteCompletion completion = {}) const;

    const std::string& collectionPath() const { return collection_; }
    const std::string& documentID() const { return documentID_; }

private:
    std::shared_ptr<const FirestoreSettings> settings_;
    std::string collection_;
    std::string documentID_;
};

} // namespace platform
