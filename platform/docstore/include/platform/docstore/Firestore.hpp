#pragma once

#include "kits/http/TransportSettings.hpp"
#include "platform/docstore/DocumentReference.hpp"
#include "platform/docstore/DocumentSnapshot.hpp"
#include "platform/docstore/FirestoreError.hpp"
#include "platform/docstore/ListenerRegistration.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct FirestoreSettings {
    std::string baseURL = "https://docstore.orvo.example/docstore/v1";
    kits::http::TransportSettings transport;
    double longPollSeconds = 20;     // how long the service may hold a change request
    double firstRetrySeconds = 0.25; // back-off after a broken stream, doubled each time
    double maxRetrySeconds = 30;
    std::size_t maxAnswerBytes = 16 << 20; // a bigger answer is refused, never decoded

    // The main bundle's transport, and the setting "documentStoreURL" when it has one.
    static FirestoreSettings fromMainBundle();
};

class Firestore;

// A query over one collection: ordered by a field, limited. Documents without the ordering field
// are left out, as the store does.
class Query {
public:
    using SnapshotCompletion = std::function<void(const std::optional<QuerySnapshot>& snapshot,
                                                  const std::optional<FirestoreError>& error)>;

    Query order(std::string field, bool descending = false) const;
    Query limit(std::size_t count) const;

    // One read of the documents; the completion runs on the main queue.
    void getDocuments(SnapshotCompletion completion) const;
    // Delivers a snapshot now and after every change, on the main queue, until removed. A broken
    // stream is reopened with back-off and resumes where it stopped; with metadata changes
    // included, the listener also hears when it goes offline (isFromCache) and comes back.
    ListenerRegistration addSnapshotListener(bool includeMetadataChanges, SnapshotCompletion listener) const;
    ListenerRegistration addSnapshotListener(SnapshotCompletion listener) const {
        return addSnapshotListener(false, std::move(listener));
    }

    const std::string& collectionPath() const { return collection_; }
    // Puts `documents` in this query's order and cuts them at its limit.
    std::vector<DocumentSnapshot> arrange(std::vector<DocumentSnapshot> documents) const;

protected:
    friend class SnapshotListener;
    Query(std::shared_ptr<const FirestoreSettings> settings, std::string collection)
        : settings_(std::move(settings)), collection_(std::move(collection)) {}

    std::shared_ptr<const FirestoreSettings> settings_;
    std::string collection_;
    std::optional<std::string> orderField_;
    bool descending_ = false;
    std::optional<std::size_t> limit_;
};

class CollectionReference : public Query {
public:
    using AddCompletion = std::function<void(const std::optional<std::string>& documentID,
                                             const std::optional<FirestoreError>& error)>;
    // Adds a document with a fresh id.
    void addDocument(boost::json::object fields, AddCompletion completion = {}) const;
    // The document of this collection named `documentID`.
    DocumentReference document(std::string documentID) const;

private:
    friend class Firestore;
    using Query::Query;
};

// A client of the document store.
class Firestore {
public:
    // The app's client, made from the main bundle on first use.
    static Firestore& firestore();
    // Forgets the app's client (between tests), so the next use reads the bundle again.
    static void resetShared();

    explicit Firestore(FirestoreSettings settings);
    CollectionReference collection(std::string path) const;
    const FirestoreSettings& settings() const { return *settings_; }

    // How many of the process's active listeners of collection `collectionPath` have not yet
    // applied the store's change at feed position `position` (main thread). A shell that writes to
    // the store as an operator waits for none to be left before its next step.
    static std::size_t listenersBehind(const std::string& collectionPath, std::uint64_t position);

private:
    std::shared_ptr<const FirestoreSettings> settings_;
};

} // namespace platform
