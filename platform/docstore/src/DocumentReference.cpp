/*
 * Offers a single document on top of its collection. Listening goes through a listener on the
 * whole collection: each snapshot is reduced to the state of one document and passed on only if it
 * differs from the state delivered before. Writing sends the id and fields as JSON in a POST to
 * the collection's documents address and reports the outcome through the optional completion.
 */
#include "platform/docstore/DocumentReference.hpp"

#include "StoreRequest.hpp"
#include "kits/http/Provider.hpp"
#include "platform/docstore/Firestore.hpp"

#include <boost/json/serialize.hpp>

namespace platform {
namespace {

// The document's state in a snapshot of its collection.
DocumentState stateIn(const QuerySnapshot& snapshot, const std::string& documentID) {
    // Starts as a document that does not exist, and stays so when the search finds no match.
    DocumentState state{documentID, std::nullopt, snapshot.metadata};
    for (const auto& document : snapshot.documents) {
        if (document.documentID == documentID) {
            state.fields = document.fields;
            break;
        }
    }
    return state;
}

} // namespace

DocumentReference::DocumentReference(std::shared_ptr<const FirestoreSettings> settings,
                                     std::string collection, std::string documentID)
    : settings_(std::move(settings)), collection_(std::move(collection)), documentID_(std::move(documentID)) {
}

DocumentReference CollectionReference::document(std::string documentID) const {
    return DocumentReference(settings_, collection_, std::move(documentID));
}

ListenerRegistration DocumentReference::addSnapshotListener(bool includeMetadataChanges,
                                                            Listener listener) const {
    // The collection's listener hears every document of it; only this one's changes go on.
    auto last = std::make_shared<std::optional<DocumentState>>();
    auto collection = Firestore(*settings_).collection(collection_);
    return collection.addSnapshotListener(
        includeMetadataChanges,
        [last, includeMetadataChanges, documentID = documentID_, listener = std::move(listener)](
            const std::optional<QuerySnapshot>& snapshot, const std::optional<FirestoreError>& error) {
            // An error goes straight on and leaves the remembered state alone, so an unchanged
            // document is not delivered again after it.
            if (!snapshot) {
                listener(std::nullopt, error);
                return;
            }
            DocumentState state = stateIn(*snapshot, documentID);
            // Clearing the metadata before the comparison makes a change of metadata alone compare
            // equal. The listener then sees both flags as false.
            if (!includeMetadataChanges) {
                state.metadata = {};
            }
            // Nothing is remembered before the first snapshot, so that one is delivered even when
            // the document is absent.
            if (*last && **last == state) {
                return;
            }
            *last = state;
            listener(state, std::nullopt);
        });
}

void DocumentReference::setData(boost::json::object fields, WriteCompletion completion) const {
    // The id travels in the body, as the address names only the collection.
    std::string body =
        boost::json::serialize(boost::json::object{{"id", documentID_}, {"fields", std::move(fields)}});
    sendStoreRequest(
        *settings_, documentsAddress(*settings_, collection_), kits::http::Method::POST,
        kits::http::RawBodyTask{std::move(body), "application/json"},
        kits::http::Provider::kDefaultTimeoutSeconds,
        [completion = std::move(completion)](const std::variant<std::string, FirestoreError>& outcome) {
            if (!completion) {
                return;
            }
            // The text of a successful answer is dropped; the completion gets an empty optional
            // instead.
            const auto* error = std::get_if<FirestoreError>(&outcome);
            completion(error ? std::optional<FirestoreError>(*error) : std::nullopt);
        });
}

} // namespace platform
