#pragma once

#include "ArrangedDocuments.hpp"
#include "platform/docstore/Firestore.hpp"

#include "kits/http/RequestHandle.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct DocumentsAnswer;

// Follows one query: reads the collection once, then long-polls the store's change feed from the
// position that read reached. Changes are applied by document id, so a change received twice is
// applied once; a broken poll (a transport failure, a server error, a 429 or a 408) is retried
// with back-off, or after the answer's Retry-After when longer, from the last position received.
class SnapshotListener : public std::enable_shared_from_this<SnapshotListener> {
public:
    SnapshotListener(Query query, std::shared_ptr<const FirestoreSettings> settings,
                     bool includeMetadataChanges, Query::SnapshotCompletion listener);

    void start();
    void remove();
    bool isActive() const { return active_; }
    // Whether this listener follows `collectionPath` and has not applied the change at `position`.
    bool isBehind(const std::string& collectionPath, std::uint64_t position) const;
    // The listeners started in this process and not yet gone (main thread).
    static std::vector<std::weak_ptr<SnapshotListener>>& started();

private:
    void readCollection();
    void poll();
    // Sends one read (`whole`: the collection; else the changes) and applies its answer.
    void follow(std::string address, double timeoutSeconds, bool whole);
    void applied(DocumentsAnswer answer, bool whole);
    void failed(const FirestoreError& error);
    void retryLater(double retryAfterSeconds);
    void deliver();

    Query query_;
    std::shared_ptr<const FirestoreSettings> settings_;
    bool includeMetadataChanges_;
    Query::SnapshotCompletion listener_;
    ArrangedDocuments documents_;
    std::uint64_t position_ = 0;
    bool haveCollection_ = false;
    bool offline_ = false;
    bool active_ = true;
    double retryDelay_ = 0;
    kits::http::RequestHandle request_;
};

} // namespace platform
