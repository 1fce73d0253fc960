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
constexpr double defaultWaitSeconds = 20;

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
    return {{"id", id}, {"fields", fields}};
}

} // namespace

bool isCollectionName(const std::string& name) {
    return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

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
                const auto* id = document ? document->if_contains("id") : nullptr;
                const auto* fields = document ? document->if_contains("fields") : nullptr;
                if (!id || !id->is_string() || !fields || !fields->is_object()) {
                    return entry.path().string() +
                           ": a document needs a string \"id\" and an object \"fields\"";
                }
                seed[name].documents[std::string(id->as_string())] = fields->as_object();
            }
        }
    }
    std::lock_guard lock(mutex_);
    seed_ = std::move(seed);
    collections_ = seed_;
    feed_.clear();
    return std::nullopt;
}

void DocumentStore::resetToSeed() {
    std::lock_guard lock(mutex_);
    collections_ = seed_;
    feed_.clear();
    failingStreams_ = 0;
    ++wakeGeneration_;
    changed_.notify_all();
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
    return Response::json(boost::json::object{{"documents", std::move(list)}, {"seq", feed_.size()}});
}

Response DocumentStore::addFromBody(const std::string& collection, const std::string& body) {
    auto object = parseObject(body);
    const auto* fields = object ? object->if_contains("fields") : nullptr;
    const auto* id = object ? object->if_contains("id") : nullptr;
    if (!fields || !fields->is_object() || (id && !id->is_string())) {
        return refused(400, "a document is {\"fields\": {...}} with an optional string \"id\"");
    }
    std::string wanted = id ? std::string(id->as_string()) : "";
    std::lock_guard lock(mutex_);
    auto seq = addLocked(collection, wanted, fields->as_object());
    return Response::json(boost::json::object{{"id", feed_.back().id}, {"seq", seq}});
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
    if (failingStreams_ > 0) {
        --failingStreams_;
        return Response::json(boost::json::object{}).withFault(streamFault_);
    }
    auto pending = [&] {
        for (auto seq = position; seq < feed_.size(); ++seq) {
            if (feed_[seq].collection == *collection) {
                return true;
            }
        }
        return false;
    };
    auto generation = wakeGeneration_;
    changed_.wait_for(lock, std::chrono::duration<double>(std::min(wait, kMaxWaitSeconds)),
                      [&] { return pending() || wakeGeneration_ != generation; });
    boost::json::array list;
    std::uint64_t reached = std::max<std::uint64_t>(position, feed_.size());
    for (auto seq = position; seq < feed_.size(); ++seq) {
        const Change& change = feed_[seq];
        if (change.collection != *collection) {
            continue;
        }
        if (list.size() == kMaxChangesPerAnswer) {
            reached = seq;
            break;
        }
        auto item = documentJSON(change.id, change.fields);
        item["seq"] = change.seq;
        list.push_back(std::move(item));
    }
    return Response::json(boost::json::object{{"changes", std::move(list)}, {"seq", reached}});
}

Response DocumentStore::chatLine(const std::string& channel, const std::string& body) {
    auto object = parseObject(body);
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
    lastTs = std::max(nowMilliseconds(), lastTs + 1); // lines of one chat never share a time
    addLocked(collection, "", {{"u", *user}, {"m", *msg}, {"i", *avatar}, {"ts", lastTs}});
    return Response::statusBlock(200, 0, "", "");
}

std::uint64_t DocumentStore::add(const std::string& collection, std::string id, boost::json::object fields) {
    std::lock_guard lock(mutex_);
    return addLocked(collection, std::move(id), std::move(fields));
}

std::uint64_t DocumentStore::addLocked(const std::string& collection, std::string id,
                                       boost::json::object fields) {
    if (id.empty()) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "d%012llu", static_cast<unsigned long long>(++nextId_));
        id = buffer;
    }
    collections_[collection].documents[id] = fields;
    std::uint64_t seq = feed_.size();
    feed_.push_back({seq, collection, id, std::move(fields)});
    changed_.notify_all();
    return seq;
}

void DocumentStore::failNextStreams(int count, Fault fault) {
    std::lock_guard lock(mutex_);
    failingStreams_ = count;
    streamFault_ = fault;
}

void DocumentStore::wakeAll() {
    std::lock_guard lock(mutex_);
    ++wakeGeneration_;
    changed_.notify_all();
}

} // namespace demo_service
