/*
 * Keeps one query's documents current through a chain of requests in which each answer starts the
 * next. start() reads the whole collection; applied() stores an answer, delivers a snapshot when
 * needed and polls for changes since position_; failed() either stops for good or schedules
 * another try. Callbacks hold weak pointers and check active_, so remove() or the loss of the last
 * owner ends the chain.
 */
#include "SnapshotListener.hpp"

#include "DocumentWire.hpp"
#include "StoreRequest.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {

// documents_ is set up from the member query_, since the parameter has been moved from by then;
// this relies on query_ being declared before documents_.
SnapshotListener::SnapshotListener(Query query, std::shared_ptr<const FirestoreSettings> settings,
                                   bool includeMetadataChanges, Query::SnapshotCompletion listener)
    : query_(std::move(query)), settings_(std::move(settings)),
      includeMetadataChanges_(includeMetadataChanges), listener_(std::move(listener)),
      documents_(query_.orderField_, query_.descending_, query_.limit_) {}

void SnapshotListener::start() {
    auto& listeners = started();
    std::erase_if(listeners,
                  [](const std::weak_ptr<SnapshotListener>& listener) { return listener.expired(); });
    listeners.push_back(weak_from_this());
    readCollection();
}

std::vector<std::weak_ptr<SnapshotListener>>& SnapshotListener::started() {
    static std::vector<std::weak_ptr<SnapshotListener>> listeners;
    return listeners;
}

// With position_ at 7, the change at 7 still counts as outstanding and the one at 6 as applied.
// Until the collection has been read, every position counts as outstanding.
bool SnapshotListener::isBehind(const std::string& collectionPath, std::uint64_t position) const {
    return active_ && query_.collectionPath() == collectionPath &&
           (!haveCollection_ || position_ <= position);
}

void SnapshotListener::remove() {
    // Cleared before the cancel, so that follow()'s handler ignores whatever the cancelled request
    // still reports.
    active_ = false;
    listener_ = nullptr;
    request_.cancel();
}

void SnapshotListener::readCollection() {
    follow(documentsAddress(*settings_, query_.collectionPath()),
           kits::http::Provider::kDefaultTimeoutSeconds, true);
}

void SnapshotListener::poll() {
    std::string address = settings_->baseURL +
                          "/changes?collection=" + percentEncodeQueryValue(query_.collectionPath()) +
                          "&since=" + std::to_string(position_) +
                          "&wait=" + std::to_string(static_cast<long long>(settings_->longPollSeconds));
    // The extra 15 seconds let the store use the whole wait and still answer in time: a wait of 30
    // gets a timeout of 45.
    follow(std::move(address), settings_->longPollSeconds + 15, false);
}

void SnapshotListener::follow(std::string address, double timeoutSeconds, bool whole) {
    std::weak_ptr<SnapshotListener> weak = weak_from_this();
    auto handle = [weak, whole](const std::variant<std::string, FirestoreError>& outcome) {
        // Holding `self` through the call keeps the object alive even when the listener drops the
        // last registration from inside its callback.
        auto self = weak.lock();
        if (!self || !self->active_) {
            return;
        }
        if (const auto* error = std::get_if<FirestoreError>(&outcome)) {
            self->failed(*error);
            return;
        }
        auto answer = decodeDocumentsAnswer(std::get<std::string>(outcome), whole ? "documents" : "changes",
                                            self->settings_->maxAnswerBytes);
        if (const auto* error = std::get_if<FirestoreError>(&answer)) {
            self->failed(*error);
        } else {
            self->applied(std::move(std::get<DocumentsAnswer>(answer)), whole);
        }
    };
    request_ = sendStoreRequest(*settings_, std::move(address), kits::http::Method::GET,
                                kits::http::PlainTask{}, timeoutSeconds, std::move(handle), !whole);
}

void SnapshotListener::applied(DocumentsAnswer answer, bool whole) {
    bool changed = whole || !answer.documents.empty();
    if (whole) {
        documents_.replaceAll(std::move(answer.documents));
        haveCollection_ = true;
    } else {
        for (auto& document : answer.documents) {
            documents_.apply(std::move(document));
        }
    }
    // The position never moves back: with 12 held and 9 received it stays 12.
    position_ = std::max(position_, answer.position);
    retryDelay_ = 0;
    bool wasOffline = offline_;
    offline_ = false;
    // An empty poll answer delivers nothing, unless it ends an outage and the listener asked for
    // metadata changes.
    if (changed || (wasOffline && includeMetadataChanges_)) {
        deliver();
    }
    if (active_) {
        poll();
    }
}

void SnapshotListener::failed(const FirestoreError& error) {
    if (error.code == FirestoreErrorCode::cancelled) {
        return;
    }
    if (!isRetryable(error)) {
        // The store refused the listener: it is told once and stops.
        auto listener = listener_;
        // Stopping comes first, so the listener already finds its registration inactive when told;
        // the copy is needed because remove() clears listener_.
        remove();
        if (listener) {
            listener(std::nullopt, error);
        }
        return;
    }
    std::fprintf(stderr, "Document store: stream of \"%s\" broke (%s); retrying\n",
                 query_.collectionPath().c_str(), error.localizedDescription.c_str());
    // Sends one offline snapshot per outage, since later failures find offline_ set. Before the
    // first collection there are no documents to show.
    if (!offline_ && haveCollection_ && includeMetadataChanges_) {
        offline_ = true;
        deliver();
    }
    offline_ = true;
    retryLater(error.retryAfterSeconds);
}

void SnapshotListener::retryLater(double retryAfterSeconds) {
    // With a first wait of 1 and a maximum of 30 the back-off runs 1, 2, 4, 8, 16, 30 until
    // applied() sets it to 0. A longer Retry-After stretches only the one wait and is not doubled.
    retryDelay_ = retryDelay_ == 0 ? settings_->firstRetrySeconds
                                   : std::min(retryDelay_ * 2, settings_->maxRetrySeconds);
    // The store may ask for a longer wait than the back-off (never for more than an hour).
    constexpr double longestRetryAfter = 3600;
    const double delay = std::max(retryDelay_, std::min(retryAfterSeconds, longestRetryAfter));
    std::weak_ptr<SnapshotListener> weak = weak_from_this();
    RunLoop::main().asyncAfter(delay, [weak] {
        auto self = weak.lock();
        if (!self || !self->active_) {
            return;
        }
        // Changes only make sense on top of a collection, so a listener that never got one starts
        // over with the full read.
        if (self->haveCollection_) {
            self->poll();
        } else {
            self->readCollection();
        }
    });
}

void SnapshotListener::deliver() {
    if (!listener_) {
        return;
    }
    auto listener = listener_; // the listener may remove itself
    std::optional<QuerySnapshot> snapshot(
        QuerySnapshot{documents_.snapshot(), SnapshotMetadata{false, offline_}});
    listener(snapshot, std::nullopt);
}

} // namespace platform
