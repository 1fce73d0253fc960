/*
 * Keeps collections of JSON documents in memory and answers HTTP requests that list them, add to
 * them, post chat lines or long-poll for changes. Each add, whatever its route, ends in addLocked,
 * which takes the next number of one feed shared by all collections, stores the document and wakes
 * the polls on that collection. A client lists a collection, then polls changes from the position
 * that came with the list, and goes on from the position in each answer. One mutex guards the
 * collections, feed counter and waiters; functions ending in Locked, and the counting helpers,
 * expect it held.
 */
#include "demo_service/DocumentStore.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace demo_service {
namespace {

constexpr std::string_view collectionsPrefix = "/docstore/v1/collections/";
constexpr std::string_view documentsSuffix = "/documents";
constexpr std::string_view changesPath = "/docstore/v1/changes";
constexpr std::string_view chatPrefix = "/api/v1/chat/";
// Used when a poll gives no wait or one that number() rejects; the wait is capped by
// kMaxWaitSeconds either way.
constexpr double defaultWaitSeconds = 20;

// The keys of a document and of the answers that carry documents.
constexpr std::string_view kIdKey = "id";
constexpr std::string_view kFieldsKey = "fields";
constexpr std::string_view kSeqKey = "seq";
constexpr std::string_view kDocumentsKey = "documents";
constexpr std::string_view kChangesKey = "changes";

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Response refused(int status, const std::string& why) {
    return Response::json(boost::json::object{{"error", why}}, status);
}

std::optional<boost::json::object> parseObject(const std::string& text) {
    boost::system::error_code error;
    auto value = boost::json::parse(text, error);
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    return std::move(value.as_object());
}

// Accepts only a whole, non-negative number: "12" gives 12, while "12abc" fails because stod stops
// after 2 of 5 characters. Empty or out-of-range text makes stod throw, which also ends as
// nullopt.
std::optional<double> number(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    try {
        std::size_t used = 0;
        double value = std::stod(*text, &used);
        return used == text->size() && value >= 0 ? std::optional(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

boost::json::object documentJSON(const std::string& id, const boost::json::object& fields) {
    return {{kIdKey, id}, {kFieldsKey, fields}};
}

// Encodes a change once, when it is added, so that each poll that receives it only copies text.
std::string changeWire(const std::string& id, const boost::json::object& fields, std::uint64_t seq) {
    auto item = documentJSON(id, fields);
    item[kSeqKey] = seq;
    return boost::json::serialize(item);
}

} // namespace

// Allows 1 to 100 letters, digits, underscores or hyphens. The parameter is unsigned char because
// isalnum is undefined for negative char values.
bool isCollectionName(const std::string& name) {
    return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Builds the whole seed in a local map and swaps it in under the lock only at the end, so a bad
// file returns an error and leaves the current contents as they were. A missing docstore directory
// is no error and gives an empty seed.
std::optional<std::string> DocumentStore::load(const std::filesystem::path& fixturesDir) {
    std::map<std::string, Collection> seed;
    auto dir = fixturesDir / "docstore";
    std::error_code error;
    if (std::filesystem::is_directory(dir, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::string name = entry.path().stem().string();
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            boost::system::error_code parseError;
            auto value = boost::json::parse(text.str(), parseError);
            if (!isCollectionName(name) || parseError || !value.is_array()) {
                return entry.path().string() + ": not a collection (an array of {\"id\", \"fields\"})";
            }
            for (const auto& item : value.as_array()) {
                const auto* document = item.if_object();
                const auto* id = document ? document->if_contains(kIdKey) : nullptr;
                const auto* fields = document ? document->if_contains(kFieldsKey) : nullptr;
                if (!id || !id->is_string() || !fields || !fields->is_object()) {
                    return entry.path().string() +
                           ": a document needs a string \"id\" and an object \"fields\"";
                }
                // The file's stem names the collection, and a repeated id keeps the last fields.
                // Seeded documents get no change entries, so clients see them through the listing
                // and not through the feed.
                seed[name].documents[std::string(id->as_string())] = fields->as_object();
            }
        }
    }
    std::lock_guard lock(mutex_);
    seed_ = std::move(seed);
    collections_ = seed_;
    feedSize_ = 0;
    return std::nullopt;
}

// Restarts the feed at position 0 but leaves nextId_ running, so generated ids continue from where
// they were. Held polls are woken because the changes they were counting are gone.
void DocumentStore::resetToSeed() {
    std::lock_guard lock(mutex_);
    collections_ = seed_;
    feedSize_ = 0;
    failingStreams_ = 0;
    wakeAllLocked();
}

std::optional<Response> DocumentStore::answer(const RecordedRequest& request) {
    const std::string& path = request.path;
    if (path.starts_with(collectionsPrefix) && path.ends_with(documentsSuffix) &&
        path.size() > collectionsPrefix.size() + documentsSuffix.size()) {
        std::string name = path.substr(collectionsPrefix.size(),
                                       path.size() - collectionsPrefix.size() - documentsSuffix.size());
        if (!isCollectionName(name)) {
            return refused(400, "bad collection name");
        }
        if (request.method == "GET") {
            return documents(name);
        }
        if (request.method == "POST") {
            return addFromBody(name, request.body);
        }
        return refused(405, "method not allowed");
    }
    if (path == changesPath && request.method == "GET") {
        return changes(request);
    }
    if (path.starts_with(chatPrefix) && request.method == "POST") {
        return chatLine(path.substr(chatPrefix.size()), request.body);
    }
    // Leaves the request to whoever is asked next; DemoService tries its other sources after this.
    return std::nullopt;
}

Response DocumentStore::documents(const std::string& collection) {
    std::lock_guard lock(mutex_);
    boost::json::array list;
    if (auto found = collections_.find(collection); found != collections_.end()) {
        for (const auto& [id, fields] : found->second.documents) {
            list.push_back(documentJSON(id, fields));
        }
    }
    // The position is read under the same lock as the list, so no change falls between them. With
    // five changes so far (0 to 4) it is 5, which is the number the next change will get. An
    // unknown collection gives an empty list.
    return Response::json(boost::json::object{{kDocumentsKey, std::move(list)}, {kSeqKey, feedSize_}});
}

Response DocumentStore::addFromBody(const std::string& collection, const std::string& body) {
    auto object = parseObject(body);
    const auto* fields = object ? object->if_contains(kFieldsKey) : nullptr;
    const auto* id = object ? object->if_contains(kIdKey) : nullptr;
    if (!fields || !fields->is_object() || (id && !id->is_string())) {
        return refused(400, "a document is {\"fields\": {...}} with an optional string \"id\"");
    }
    // An empty id counts as absent, and addLocked then generates one.
    std::string wanted = id ? std::string(id->as_string()) : "";
    std::lock_guard lock(mutex_);
    auto added = addLocked(collection, wanted, fields->as_object());
    return Response::json(boost::json::object{{kIdKey, added.id}, {kSeqKey, added.seq}});
}

Response DocumentStore::changes(const RecordedRequest& request) {
    auto collection = request.queryValue("collection");
    auto since = number(request.queryValue("since"));
    auto wait = number(request.queryValue("wait")).value_or(defaultWaitSeconds);
    if (!collection || !isCollectionName(*collection) || !since) {
        return refused(400, "changes need a collection and a position");
    }
    auto position = static_cast<std::uint64_t>(*since);
    std::unique_lock lock(mutex_);
    // Tested after validation and before waiting, so a refused request does not use up a failure
    // and a poll already waiting is unaffected.
    if (failingStreams_ > 0) {
        --failingStreams_;
        return Response::json(boost::json::object{}).withFault(streamFault_);
    }
    // Read while the lock is held, and wait_for releases it only once waiting, so a wake after
    // this point is noticed as a changed generation.
    auto generation = wakeGeneration_;
    auto& waiters = waiting_[*collection];
    // The count keeps the entry alive while polls hold a reference to it; the last one to leave
    // erases it.
    ++waiters.count;
    waiters.changed.wait_for(lock, std::chrono::duration<double>(std::min(wait, kMaxWaitSeconds)), [&] {
        return countSince(*collection, position) > 0 || wakeGeneration_ != generation;
    });
    gather(lock, waiters.gathering, *collection, position, generation);
    if (--waiters.count == 0) {
        waiting_.erase(*collection);
    }
    return changesSince(*collection, position);
}

// Holds back an answer that already has changes, so that a burst goes out together. It samples the
// count after each gap: 1, then 3, then 3 again ends it. It also stops at the size limit, at
// kGatherLimit or on a general wake. After a wait that timed out the count is 0 and it returns at
// once.
void DocumentStore::gather(std::unique_lock<std::mutex>& lock, std::condition_variable& gathering,
                           const std::string& collection, std::uint64_t position, std::uint64_t generation) {
    using Clock = std::chrono::steady_clock;
    const auto last = Clock::now() + kGatherLimit;
    std::size_t count = countSince(collection, position);
    while (count > 0 && count < kMaxChangesPerAnswer) {
        // addLocked does not notify this condition, so a new change does not cut the gap short;
        // only wakeAllLocked does.
        const auto until = std::min(Clock::now() + kGatherGap, last);
        if (gathering.wait_until(lock, until, [&] { return wakeGeneration_ != generation; }) ||
            until == last) {
            return;
        }
        const std::size_t now = countSince(collection, position);
        if (now == count) {
            return; // a gap without a change: the burst is over
        }
        count = now;
    }
}

std::size_t DocumentStore::countSince(const std::string& collection, std::uint64_t position) const {
    auto found = collections_.find(collection);
    if (found == collections_.end()) {
        return 0;
    }
    const auto& changes = found->second.changes;
    return static_cast<std::size_t>(changes.end() - firstSince(changes, position));
}

// Binary search works because changes are appended in rising seq order. Numbers may skip, as other
// collections use the same feed: with 0, 3 and 4 stored, position 1 finds 3, leaving two changes
// to send.
std::vector<DocumentStore::Change>::const_iterator
DocumentStore::firstSince(const std::vector<Change>& changes, std::uint64_t position) {
    return std::lower_bound(changes.begin(), changes.end(), position,
                            [](const Change& change, std::uint64_t seq) { return change.seq < seq; });
}

Response DocumentStore::changesSince(const std::string& collection, std::uint64_t position) const {
    // The changes are encoded already: the answer is their texts joined.
    std::string body = "{\"" + std::string(kChangesKey) + "\":[";
    // Moves past other collections' changes too: a poll from 4 with nothing of its own and a feed
    // size of 9 gets an empty list and position 9.
    std::uint64_t reached = std::max(position, feedSize_);
    if (auto found = collections_.find(collection); found != collections_.end()) {
        const auto& changes = found->second.changes;
        auto first = firstSince(changes, position);
        auto last = first + static_cast<std::ptrdiff_t>(
                                std::min<std::size_t>(changes.end() - first, kMaxChangesPerAnswer));
        if (last != changes.end()) {
            // When the limit cuts the list, the next position is the first change left out, so the
            // following poll starts exactly there.
            reached = last->seq;
        }
        for (auto change = first; change != last; ++change) {
            body += change == first ? "" : ",";
            body += change->wire;
        }
    }
    body += "],\"" + std::string(kSeqKey) + "\":" + std::to_string(reached) + "}";
    return Response::jsonText(std::move(body));
}

Response DocumentStore::chatLine(const std::string& channel, const std::string& body) {
    auto object = parseObject(body);
    // Gives null for a missing key, a value that is not a string, or a body that is not an object,
    // so one test below covers them all. The pointers refer into object, which must outlive their
    // use.
    auto text = [&](const char* key) -> const boost::json::string* {
        const auto* value = object ? object->if_contains(key) : nullptr;
        return value ? value->if_string() : nullptr;
    };
    const auto *msg = text("msg"), *avatar = text("avatar"), *user = text("user");
    std::string collection = "chat" + channel;
    if (!msg || !avatar || !user || channel.empty() ||
        !std::all_of(channel.begin(), channel.end(), [](unsigned char c) { return std::isdigit(c); }) ||
        !isCollectionName(collection)) {
        return Response::statusBlock(400, 400, "Internal Error",
                                     "a chat line is {\"msg\",\"avatar\",\"user\"}");
    }
    std::lock_guard lock(mutex_);
    auto& lastTs = collections_[collection].lastChatTs;
    // Two lines in the same millisecond 1000 get 1000 and 1001, and a clock that steps back still
    // yields rising times.
    lastTs = std::max(nowMilliseconds(), lastTs + 1); // lines of one chat never share a time
    addLocked(collection, "", {{"u", *user}, {"m", *msg}, {"i", *avatar}, {"ts", lastTs}});
    return Response::statusBlock(200, 0, "", "");
}

std::uint64_t DocumentStore::add(const std::string& collection, std::string id, boost::json::object fields) {
    std::lock_guard lock(mutex_);
    return addLocked(collection, std::move(id), std::move(fields)).seq;
}

// The caller must hold mutex_. Adding under an existing id replaces the document, while the feed
// keeps both changes.
DocumentStore::Added DocumentStore::addLocked(const std::string& collection, std::string id,
                                              boost::json::object fields) {
    if (id.empty()) {
        // The first id is d000000000001. Even a 20-digit counter fits: one letter, 20 digits and
        // the terminator take 22 bytes.
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "d%012llu", static_cast<unsigned long long>(++nextId_));
        id = buffer;
    }
    std::uint64_t seq = feedSize_++;
    auto& stored = collections_[collection];
    // Encoded before the fields are moved into the map on the next line; the other order would
    // encode a moved-from object.
    stored.changes.push_back({seq, changeWire(id, fields, seq)});
    stored.documents[id] = std::move(fields);
    if (auto waiters = waiting_.find(collection); waiters != waiting_.end()) {
        waiters->second.changed.notify_all();
    }
    return {seq, std::move(id)};
}

void DocumentStore::failNextStreams(int count, Fault fault) {
    std::lock_guard lock(mutex_);
    failingStreams_ = count;
    streamFault_ = fault;
}

// DemoService::stop calls this before stopping the servers, so that held polls return and their
// worker threads can finish.
void DocumentStore::wakeAll() {
    std::lock_guard lock(mutex_);
    wakeAllLocked();
}

void DocumentStore::wakeAllLocked() {
    // Notifying alone would not release the polls: their predicates would still be false and they
    // would sleep again. The new generation makes them true.
    ++wakeGeneration_;
    for (auto& [collection, waiters] : waiting_) {
        waiters.changed.notify_all();
        waiters.gathering.notify_all();
    }
}

} // namespace demo_service
