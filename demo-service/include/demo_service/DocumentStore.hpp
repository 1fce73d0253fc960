#pragma once

#include "demo_service/RecordedRequest.hpp"
#include "demo_service/Response.hpp"

#include <boost/json/object.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace demo_service {

// The service's document store: collections of documents with typed fields, seeded from the
// fixtures' "docstore" folder (one <collection>.json file each: an array of {"id", "fields"}), and a
// change feed that clients follow by long polling.
//
//   GET  /docstore/v1/collections/NAME/documents        the whole collection and the feed position
//   POST /docstore/v1/collections/NAME/documents        adds {"fields": {...}} (optional "id")
//   GET  /docstore/v1/changes?collection=NAME&since=N&wait=S
//        the changes after position N, waiting up to S seconds (at most 25) for one to come
//   POST /api/v1/chat/ID                                a chat line {"msg","avatar","user"} into "chatID"
//
// Thread-safe: server threads serve it at once, a long poll holding only its own thread.
class DocumentStore {
public:
    static constexpr std::size_t kMaxChangesPerAnswer = 1000;
    static constexpr double kMaxWaitSeconds = 25;
    // Changes that come together go out in one answer: once a poll has one, it waits while more
    // keep coming (some in each kGatherGap), for at most kGatherLimit.
    static constexpr std::chrono::milliseconds kGatherGap{5};
    static constexpr std::chrono::milliseconds kGatherLimit{20};

    DocumentStore() = default;
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // Reads the seed files of `fixturesDir`/docstore; returns an error text naming a bad file.
    std::optional<std::string> load(const std::filesystem::path& fixturesDir);
    // Back to the seed: every write since is forgotten and the feed starts over.
    void resetToSeed();

    // The answer to a request of the store, or nothing when the request is not one.
    std::optional<Response> answer(const RecordedRequest& request);

    // Adds a document; returns its feed position. An empty id gets a fresh one.
    std::uint64_t add(const std::string& collection, std::string id, boost::json::object fields);
    // The next `count` long polls are answered with `fault` (e.g. reset) instead of their changes.
    void failNextStreams(int count, Fault fault = Fault::reset);
    // Ends every waiting long poll now (the service is stopping).
    void wakeAll();

private:
    // A change as it goes out, encoded once for every poll of its collection.
    struct Change {
        std::uint64_t seq = 0;
        std::string wire; // {"id", "fields", "seq"}
    };
    struct Collection {
        std::map<std::string, boost::json::object> documents;
        std::vector<Change> changes; // in feed order
        std::int64_t lastChatTs = 0;
    };
    // The long polls waiting on one collection: a write wakes only those of its own collection
    // that wait for a first change; those gathering more look again after each gap.
    struct Waiters {
        std::condition_variable changed;
        std::condition_variable gathering; // woken only when every poll is ended
        int count = 0;
    };
    struct Added {
        std::uint64_t seq = 0;
        std::string id;
    };

    Response documents(const std::string& collection);
    Response addFromBody(const std::string& collection, const std::string& body);
    Response changes(const RecordedRequest& request);
    // The answer to a poll of `collection` from `position` (the lock held).
    Response changesSince(const std::string& collection, std::uint64_t position) const;
    // Holds a poll that has changes while more keep coming (see kGatherGap).
    void gather(std::unique_lock<std::mutex>& lock, std::condition_variable& gathering,
                const std::string& collection, std::uint64_t position, std::uint64_t generation);
    std::size_t countSince(const std::string& collection, std::uint64_t position) const;
    static std::vector<Change>::const_iterator firstSince(const std::vector<Change>& changes,
                                                          std::uint64_t position);
    Response chatLine(const std::string& channel, const std::string& body);
    Added addLocked(const std::string& collection, std::string id, boost::json::object fields);
    void wakeAllLocked();

    std::mutex mutex_;
    std::map<std::string, Waiters> waiting_;
    std::map<std::string, Collection> collections_;
    std::map<std::string, Collection> seed_;
    std::uint64_t feedSize_ = 0; // the position after the latest change of any collection
    std::uint64_t nextId_ = 0;
    int failingStreams_ = 0;
    Fault streamFault_ = Fault::reset;
    std::uint64_t wakeGeneration_ = 0;
};

// True for a collection name the store accepts: 1 to 100 letters, digits, "_" or "-".
bool isCollectionName(const std::string& name);

} // namespace demo_service
