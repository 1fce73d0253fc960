#include "demo_service/DocumentStore.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using demo_service::DocumentStore;

// A long poll of the change feed, answered on the calling thread.
boost::json::object poll(DocumentStore& store, const std::string& collection, std::uint64_t since,
                         double waitSeconds = 0) {
    demo_service::RecordedRequest request;
    request.method = "GET";
    request.path = "/docstore/v1/changes";
    request.queryItems = {
        {"collection", collection}, {"since", std::to_string(since)}, {"wait", std::to_string(waitSeconds)}};
    auto answer = store.answer(request);
    EXPECT_TRUE(answer && answer->status == 200);
    return answer ? boost::json::parse(answer->body).as_object() : boost::json::object{};
}

// The "n" field of each change, and the position the answer reaches.
struct Feed {
    std::vector<std::int64_t> numbers;
    std::uint64_t reached = 0;
};

Feed read(const boost::json::object& answer) {
    Feed feed;
    for (const auto& change : answer.at("changes").as_array()) {
        const auto& item = change.as_object();
        EXPECT_FALSE(item.at("id").as_string().empty());
        EXPECT_TRUE(item.at("seq").is_number());
        feed.numbers.push_back(item.at("fields").as_object().at("n").as_int64());
    }
    feed.reached = answer.at("seq").to_number<std::uint64_t>();
    return feed;
}

std::uint64_t add(DocumentStore& store, const std::string& collection, std::int64_t n) {
    return store.add(collection, "", {{"n", n}});
}

TEST(DemoDocumentStore, AChangeFeedAnswersItsOwnCollectionFromAPositionUpToTheCap) {
    DocumentStore store;
    add(store, "a", 1);
    add(store, "b", 100);
    const auto middle = add(store, "a", 2);
    add(store, "b", 101);
    const auto last = add(store, "a", 3);

    struct Case {
        std::string collection;
        std::uint64_t since;
        std::vector<std::int64_t> numbers;
    };
    const Case cases[] = {
        {"a", 0, {1, 2, 3}}, {"a", middle, {2, 3}}, {"a", last, {3}},
        {"a", last + 1, {}}, {"b", 0, {100, 101}},  {"unknown", 0, {}},
    };
    for (const auto& c : cases) {
        const Feed feed = read(poll(store, c.collection, c.since));
        EXPECT_EQ(feed.numbers, c.numbers) << c.collection << " since " << c.since;
        EXPECT_EQ(feed.reached, last + 1) << c.collection << " since " << c.since;
    }

    // A longer run is answered in pieces: each ends where the next begins.
    const auto capped = DocumentStore::kMaxChangesPerAnswer;
    for (std::size_t n = 0; n <= capped; ++n) {
        add(store, "c", static_cast<std::int64_t>(n));
    }
    const Feed first = read(poll(store, "c", last + 1));
    ASSERT_EQ(first.numbers.size(), capped);
    EXPECT_EQ(first.numbers.back(), static_cast<std::int64_t>(capped - 1));
    const Feed rest = read(poll(store, "c", first.reached));
    EXPECT_EQ(rest.numbers, std::vector<std::int64_t>{static_cast<std::int64_t>(capped)});
}

// A poll that waits is answered by a write to its collection with that write alone, whatever
// other collections were written meanwhile.
TEST(DemoDocumentStore, AWaitingPollIsAnsweredByItsOwnCollectionsWrite) {
    DocumentStore store;
    const auto from = add(store, "other", 0) + 1;
    Feed feed;
    std::thread waiting([&] { feed = read(poll(store, "chat7", from, 20)); });
    add(store, "other", 1);
    add(store, "chat7", 7);
    waiting.join();
    EXPECT_EQ(feed.numbers, std::vector<std::int64_t>{7});
}

// The service stopping ends a poll that waits for its collection (or it would hold the server's
// stop for its whole wait).
TEST(DemoDocumentStore, StoppingEndsAWaitingPoll) {
    DocumentStore store;
    add(store, "busy", 0);
    std::atomic<bool> answered = false;
    Feed feed;
    std::thread waiting([&] {
        feed = read(poll(store, "quiet", 0, 20));
        answered = true;
    });
    while (!answered) {
        store.wakeAll();
        std::this_thread::yield();
    }
    waiting.join();
    EXPECT_TRUE(feed.numbers.empty());
    EXPECT_EQ(feed.reached, 1u);
}

} // namespace
