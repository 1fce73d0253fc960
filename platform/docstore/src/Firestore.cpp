/*
 * Offers the app a shared document store, queries over its collections, one-off reads, live
 * listeners and the adding of documents. The settings travel by shared pointer from the store to
 * its collections and queries, so a query can outlive the Firestore it came from. One-off reads
 * pass through sendStoreRequest and decodeDocumentsAnswer and are arranged here, while
 * addSnapshotListener leaves reading and arranging to a SnapshotListener.
 */
#include "platform/docstore/Firestore.hpp"

#include "DocumentWire.hpp"
#include "FieldOrder.hpp"
#include "SnapshotListener.hpp"
#include "StoreRequest.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>

namespace platform {
namespace {

std::unique_ptr<Firestore>& sharedStore() {
    static std::unique_ptr<Firestore> store;
    // A static initializer runs once, at the first call, so the reset is registered a single time
    // however often the store is rebuilt.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { store.reset(); });
    return store;
}

} // namespace

FirestoreSettings FirestoreSettings::fromMainBundle() {
    FirestoreSettings settings;
    Bundle bundle = Bundle::main();
    settings.transport = kits::http::TransportSettings::fromBundle(bundle);
    if (auto url = bundle.settingString("documentStoreURL")) {
        settings.baseURL = *url;
    }
    return settings;
}

// Builds the store at first use and again after resetShared(), reading the bundle's settings anew.
// A reference taken before a reset dangles after it and must not be kept across one.
Firestore& Firestore::firestore() {
    auto& store = sharedStore();
    if (!store) {
        store = std::make_unique<Firestore>(FirestoreSettings::fromMainBundle());
    }
    return *store;
}

void Firestore::resetShared() {
    sharedStore().reset();
}

Firestore::Firestore(FirestoreSettings settings)
    : settings_(std::make_shared<const FirestoreSettings>(std::move(settings))) {}

CollectionReference Firestore::collection(std::string path) const {
    return CollectionReference(settings_, std::move(path));
}

// Works on a copy, so one base query can be ordered in several ways without the results affecting
// each other.
Query Query::order(std::string field, bool descending) const {
    Query query = *this;
    query.orderField_ = std::move(field);
    query.descending_ = descending;
    return query;
}

Query Query::limit(std::size_t count) const {
    Query query = *this;
    query.limit_ = count;
    return query;
}

std::vector<DocumentSnapshot> Query::arrange(std::vector<DocumentSnapshot> documents) const {
    if (orderField_) {
        // Must run before the sort, whose comparator dereferences get() without a check.
        std::erase_if(documents,
                      [&](const DocumentSnapshot& document) { return !document.get(*orderField_); });
        std::stable_sort(documents.begin(), documents.end(),
                         [&](const DocumentSnapshot& a, const DocumentSnapshot& b) {
                             int order = compareFieldValues(*a.get(*orderField_), *b.get(*orderField_));
                             // Ties fall back to the document id, and `descending_` turns these
                             // round too: ids a and b with equal values come out as b, a when
                             // descending.
                             if (order == 0) {
                                 order = a.documentID.compare(b.documentID);
                             }
                             return descending_ ? order > 0 : order < 0;
                         });
    } else {
        std::sort(
            documents.begin(), documents.end(),
            [](const DocumentSnapshot& a, const DocumentSnapshot& b) { return a.documentID < b.documentID; });
    }
    // The limit comes after the sort: limit 2 over the values 3, 1, 2 in ascending order keeps 1
    // and 2.
    if (limit_ && documents.size() > *limit_) {
        documents.resize(*limit_);
    }
    return documents;
}

void Query::getDocuments(SnapshotCompletion completion) const {
    // The callback gets its own copy, because this query may be gone when the answer arrives.
    Query query = *this;
    sendStoreRequest(*settings_, documentsAddress(*settings_, collection_), kits::http::Method::GET,
                     kits::http::PlainTask{}, kits::http::Provider::kDefaultTimeoutSeconds,
                     [query, completion = std::move(completion)](
                         const std::variant<std::string, FirestoreError>& outcome) {
                         if (const auto* error = std::get_if<FirestoreError>(&outcome)) {
                             completion(std::nullopt, *error);
                             return;
                         }
                         auto answer = decodeDocumentsAnswer(std::get<std::string>(outcome), "documents",
                                                             query.settings_->maxAnswerBytes);
                         if (const auto* error = std::get_if<FirestoreError>(&answer)) {
                             completion(std::nullopt, *error);
                             return;
                         }
                         auto documents = std::move(std::get<DocumentsAnswer>(answer).documents);
                         completion(QuerySnapshot{query.arrange(std::move(documents)), {}}, std::nullopt);
                     });
}

std::size_t Firestore::listenersBehind(const std::string& collectionPath, std::uint64_t position) {
    std::size_t behind = 0;
    // The list holds weak pointers and is pruned only when a listener starts, so expired entries
    // can turn up here and are passed over.
    for (const auto& weak : SnapshotListener::started()) {
        if (auto listener = weak.lock(); listener && listener->isBehind(collectionPath, position)) {
            ++behind;
        }
    }
    return behind;
}

// The follower's requests and timers hold only weak pointers to it, so the returned registration
// is what keeps it alive. It has to be owned by a shared pointer before start(), which calls
// weak_from_this().
ListenerRegistration Query::addSnapshotListener(bool includeMetadataChanges,
                                                SnapshotCompletion listener) const {
    auto follower =
        std::make_shared<SnapshotListener>(*this, settings_, includeMetadataChanges, std::move(listener));
    follower->start();
    return ListenerRegistration(follower);
}

void CollectionReference::addDocument(boost::json::object fields, AddCompletion completion) const {
    std::string body = boost::json::serialize(boost::json::object{{"fields", std::move(fields)}});
    sendStoreRequest(
        *settings_, documentsAddress(*settings_, collection_), kits::http::Method::POST,
        kits::http::RawBodyTask{std::move(body), "application/json"},
        kits::http::Provider::kDefaultTimeoutSeconds,
        [completion = std::move(completion)](const std::variant<std::string, FirestoreError>& outcome) {
            // Without a completion the outcome is dropped, errors included.
            if (!completion) {
                return;
            }
            if (const auto* error = std::get_if<FirestoreError>(&outcome)) {
                completion(std::nullopt, *error);
                return;
            }
            boost::system::error_code parseError;
            auto value = boost::json::parse(std::get<std::string>(outcome), parseError);
            const auto* object = parseError ? nullptr : value.if_object();
            const auto* id = object ? object->if_contains("id") : nullptr;
            // The store has already answered with a status below 400 here, so this error does not
            // mean that nothing was added.
            if (!id || !id->is_string()) {
                completion(std::nullopt, FirestoreError{FirestoreErrorCode::dataLoss,
                                                        "The document store's answer names no document."});
                return;
            }
            completion(std::string(id->as_string()), std::nullopt);
        });
}

// A second call does nothing, because the pointer is gone. The follower is stopped before the
// pointer is dropped, so any other holder sees it inactive as well.
void ListenerRegistration::remove() {
    if (listener_) {
        listener_->remove();
        listener_.reset();
    }
}

bool ListenerRegistration::isActive() const {
    return listener_ && listener_->isActive();
}

} // namespace platform
