/*
 * Drives the document store client against the demo service: live listeners, writes, one-time
 * reads, back-off and errors. Each test starts from the seeded store, makes one or more clients
 * and registers callbacks that record into locals. It then turns the run loop until the recorded
 * state is the one expected, because answers arrive only while the loop runs. Tests that need a
 * stream failure, a refusal or a malformed answer arrange it in the demo service, so the client's
 * own request path stays in use.
 */
#include "kits/http/Provider.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/Bundle.hpp"
#include "support/DemoServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

using platform::Firestore;
using platform::FirestoreErrorCode;
using platform::QuerySnapshot;

namespace {

// What one snapshot listener has heard.
struct Heard {
    // Kept in order of arrival. Each snapshot holds the whole query result, not just the change,
    // so the last one is the listener's present view.
    std::vector<QuerySnapshot> snapshots;
    std::vector<platform::FirestoreError> errors;

    // The returned callback holds a pointer to this object, so the object must stay where it is
    // and outlive the registration. Snapshot and error are recorded independently of each other.
    auto listener() {
        return [this](const std::optional<QuerySnapshot>& snapshot,
                      const std::optional<platform::FirestoreError>& error) {
            if (snapshot) {
                snapshots.push_back(*snapshot);
            }
            if (error) {
                errors.push_back(*error);
            }
        };
    }
    // Gives the texts in the order of the query, or an empty list before the first snapshot. The m
    // field is read unconditionally, so this suits only collections whose documents all carry it
    // as a string.
    std::vector<std::string> lastMessages() const {
        std::vector<std::string> messages;
        if (!snapshots.empty()) {
            for (const auto& document : snapshots.back().documents) {
                messages.push_back(std::string(document.get("m")->as_string()));
            }
        }
        return messages;
    }
};

// Puts the store back to its seed before each test, so lines written by one test are not counted
// by another.
class DocumentStoreTest : public support::DemoServiceFixture {
protected:
    void SetUp() override {
        DemoServiceFixture::SetUp();
        demo().documentStore().resetToSeed();
    }

    // Builds a separate client on each call, which lets one test play two users. The long poll is
    // set to two seconds so that an idle change feed does not hold a request for long.
    Firestore client() const {
        platform::FirestoreSettings settings;
        settings.transport = kits::http::TransportSettings::fromBundle(platform::Bundle::main());
        settings.longPollSeconds = 2;
        return Firestore(settings);
    }

    // A chat line as the app sends it: through the service's chat endpoint.
    void sendChat(int channel, const std::string& message) {
        // Channel 7 ends up in the collection chat7. The message is pasted into the JSON as it is,
        // so it must not contain quotes or backslashes.
        kits::http::Provider provider;
        bool done = false;
        std::string body = R"({"msg":")" + message + R"(","avatar":"","user":"viewer@orvo.example"})";
        provider.request({"https://api.dev.orvo.example/api/v1/chat/" + std::to_string(channel), "",
                          kits::http::Method::POST, kits::http::RawBodyTask{body, "application/json"},
                          std::nullopt},
                         [&](const kits::http::Result& result) {
                             // A failed assertion here leaves only the callback, before done is
                             // set, so the wait below then runs to its timeout.
                             ASSERT_TRUE(result.response());
                             EXPECT_EQ(result.response()->statusCode, 200);
                             done = true;
                         });
        // Waiting for the reply means that consecutive calls reach the service in the order they
        // were made, which the tests on line order rely on.
        ASSERT_TRUE(loop().runUntil([&] { return done; }, support::kWaitTimeoutSeconds));
    }

    // Runs the loop (moving the virtual clock for back-off timers) until `done` holds.
    bool settle(const std::function<bool()>& done) {
        // Each check first moves the virtual clock by a quarter of a second, so a 7 second
        // back-off is over after 28 checks without waiting for it in real time. The condition is
        // tested after the move, and false means that the timeout came first.
        return loop().runUntil(
            [&] {
                loop().advance(0.25);
                return done();
            },
            support::kWaitTimeoutSeconds);
    }
};

TEST_F(DocumentStoreTest, TwoClientsSeeEachOthersWritesNewestFirst) {
    Firestore viewer = client();
    Firestore other = client();
    Heard first, second;
    auto a = viewer.collection("chat7").order("ts", true).addSnapshotListener(true, first.listener());
    auto b = other.collection("chat7").order("ts", true).addSnapshotListener(true, second.listener());
    // Both listeners must have had their first, empty read before anything is written; otherwise
    // the first line could already be part of it.
    ASSERT_TRUE(settle([&] { return !first.snapshots.empty() && !second.snapshots.empty(); }));
    EXPECT_TRUE(first.snapshots[0].isEmpty());

    sendChat(7, "one");
    ASSERT_TRUE(
        settle([&] { return first.lastMessages().size() == 1 && second.lastMessages().size() == 1; }));
    // This timestamp lies far beyond the present time in milliseconds, so the line stays on top
    // even though another is sent after it. That separates ordering by the field from ordering by
    // arrival.
    other.collection("chat7").addDocument({{"u", "other"}, {"m", "two"}, {"i", ""}, {"ts", 9999999999999}});
    ASSERT_TRUE(
        settle([&] { return first.lastMessages().size() == 2 && second.lastMessages().size() == 2; }));
    sendChat(7, "three");
    ASSERT_TRUE(
        settle([&] { return first.lastMessages().size() == 3 && second.lastMessages().size() == 3; }));

    const std::vector<std::string> newestFirst{"two", "three", "one"};
    EXPECT_EQ(first.lastMessages(), newestFirst);
    EXPECT_EQ(second.lastMessages(), newestFirst);
    // The second document is "three", which came through the chat endpoint, so its user and
    // whole-number timestamp show what the service stored for the app's request.
    const auto& line = second.snapshots.back().documents[1];
    EXPECT_EQ(line.get("u")->as_string(), "viewer@orvo.example");
    EXPECT_TRUE(line.get("ts")->is_int64());
    EXPECT_TRUE(first.errors.empty());
    a.remove();
    b.remove();
}

TEST_F(DocumentStoreTest, ARemovedListenerGetsNothingMore) {
    Firestore viewer = client();
    Heard removed, staying;
    // Both listeners belong to one client and watch the same query, so removing one must leave the
    // other's updates running.
    auto gone = viewer.collection("chat8").addSnapshotListener(removed.listener());
    auto kept = viewer.collection("chat8").addSnapshotListener(staying.listener());
    ASSERT_TRUE(settle([&] { return removed.snapshots.size() == 1 && staying.snapshots.size() == 1; }));
    gone.remove();
    EXPECT_FALSE(gone.isActive());
    sendChat(8, "after removal");
    // The remaining listener hearing the line marks the moment by which the removed one would have
    // heard it too.
    ASSERT_TRUE(settle([&] { return staying.snapshots.size() == 2; }));
    EXPECT_EQ(removed.snapshots.size(), 1u);
    kept.remove();
}

TEST_F(DocumentStoreTest, AStreamResetByTheServiceResumesWithoutLosingOrDoublingALine) {
    Firestore viewer = client();
    Heard heard;
    auto registration =
        viewer.collection("chat9").order("ts", true).addSnapshotListener(true, heard.listener());
    ASSERT_TRUE(settle([&] { return heard.snapshots.size() == 1; }));

    // The failures are arranged before the lines are sent, so the lines are written while the
    // stream is broken and must be caught up on afterwards.
    demo().documentStore().failNextStreams(3);
    sendChat(9, "a");
    sendChat(9, "b");
    sendChat(9, "c");
    // Three lines alone are not enough: the last snapshot must also no longer be marked as from
    // the cache, which tells that the stream is up again.
    ASSERT_TRUE(settle(
        [&] { return heard.lastMessages().size() == 3 && !heard.snapshots.back().metadata.isFromCache; }));
    // One more line shows that the resumed stream goes on delivering and has not merely fetched
    // what was missed.
    sendChat(9, "d");
    ASSERT_TRUE(settle([&] { return heard.lastMessages().size() == 4; }));

    EXPECT_EQ(heard.lastMessages(), (std::vector<std::string>{"d", "c", "b", "a"}));
    bool wentOffline = false;
    for (const auto& snapshot : heard.snapshots) {
        // A fresh set for each snapshot, since the same ids rightly recur from one to the next;
        // only a repeat within one snapshot is a doubled line.
        std::set<std::string> ids;
        for (const auto& document : snapshot.documents) {
            EXPECT_TRUE(ids.insert(document.documentID).second) << "doubled " << document.documentID;
        }
        wentOffline = wentOffline || snapshot.metadata.isFromCache;
    }
    EXPECT_TRUE(wentOffline) << "the listener hears, as a metadata change, that the stream went down";
    EXPECT_TRUE(heard.errors.empty());
    registration.remove();
}

// A busy store (429) or one that timed the poll out (408) is asked again: after its Retry-After when
// it gives one (seconds or a date), else after the back-off; the listener never hears an error.
TEST_F(DocumentStoreTest, ABusyOrTimedOutChangeFeedIsAskedAgainWhenTheStoreSays) {
    struct Case {
        const char* name;
        int status;
        std::string retryAfter;
        double wait; // how long the listener waits before the next poll
    };
    // A Retry-After that can be read decides the wait, whether in seconds or as a date. One that
    // is missing or unreadable falls back to the first back-off step of 0.25 seconds.
    const std::vector<Case> cases = {
        {"429 with seconds", 429, "7", 7},
        {"429 with a date", 429, "Tue, 14 Nov 2023 22:13:40 GMT", 20}, // the virtual clock starts 20 s before
        {"429 with nonsense", 429, "soon", 0.25},
        {"408 without one", 408, "", 0.25},
        {"503 with seconds", 503, "3", 3},
    };
    int channel = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a collection of its own, chat21 to chat25, so the single line expected at
        // the end cannot come from an earlier case.
        const std::string collection = "chat" + std::to_string(++channel);
        // The handler holds the counter by shared pointer, so it lives as long as the route does.
        auto refusals = std::make_shared<std::atomic<int>>(2);
        demo().addRoute(
            "GET", "/docstore/v1/changes", [&, refusals](const demo_service::RecordedRequest& request) {
                // The old value is compared: 2 and 1 are refused, 0 and below pass. The collection
                // is tested first, so polls for other collections do not use up a refusal.
                if (request.queryValue("collection") == collection && refusals->fetch_sub(1) > 0) {
                    auto refused = demo_service::Response::text("busy", c.status);
                    if (!c.retryAfter.empty()) {
                        refused.headers = {{"Retry-After", c.retryAfter}};
                    }
                    return refused;
                }
                // Other polls go to the real store, so the listener recovers with true data once
                // the refusals are spent.
                return *demo().documentStore().answer(request);
            });
        // Set anew for each case because settle has moved the clock, and the date in the second
        // case is 20 seconds from the clock's start.
        loop().useVirtualClock();
        Firestore viewer = client();
        Heard heard;
        auto registration = viewer.collection(collection).addSnapshotListener(true, heard.listener());
        // The collection is read, then the first poll is refused: the listener goes offline.
        ASSERT_TRUE(loop().runUntil(
            [&] { return !heard.snapshots.empty() && heard.snapshots.back().metadata.isFromCache; },
            support::kWaitTimeoutSeconds));
        // The wait above did not advance the clock, so the pending timer still has its whole delay
        // and can be compared with the expected one.
        const auto next = loop().nextOneShotFireDate();
        ASSERT_TRUE(next.has_value());
        EXPECT_NEAR(*next - loop().now(), c.wait, 0.001);
        sendChat(channel, "after the refusals");
        // Moves the clock through both waits, since the second poll is refused as well, until the
        // line arrives over a live stream.
        ASSERT_TRUE(settle([&] {
            return heard.lastMessages().size() == 1 && !heard.snapshots.back().metadata.isFromCache;
        }));
        EXPECT_TRUE(heard.errors.empty());
        registration.remove();
        // The handler refers to locals of this pass, so the route is taken away before they go.
        demo().clearRoutes();
    }
}

// Changes are placed into the listener's order as they come: a document that changes its ordering
// field moves, one that loses it leaves the query, a limit cuts the front; a snapshot kept from
// before a change still reads as it was delivered.
TEST_F(DocumentStoreTest, ChangesMoveDocumentsWithinTheQueryAndKeptSnapshotsStayAsDelivered) {
    Firestore viewer = client();
    Heard newestThree, oldestFirst;
    // The two listeners see the same writes through different queries, one cut to three documents
    // and one whole, so a change can enter or leave the first while it only moves in the second.
    auto a =
        viewer.collection("chat11").order("ts", true).limit(3).addSnapshotListener(newestThree.listener());
    auto b = viewer.collection("chat11").order("ts").addSnapshotListener(oldestFirst.listener());
    ASSERT_TRUE(settle([&] { return !newestThree.snapshots.empty() && !oldestFirst.snapshots.empty(); }));

    auto& store = demo().documentStore();
    // Leaving out the timestamp makes a document without the ordering field, which a query ordered
    // by that field does not return.
    auto line = [](const char* text, std::optional<std::int64_t> ts) {
        boost::json::object fields{{"m", text}};
        if (ts) {
            fields["ts"] = *ts;
        }
        return fields;
    };
    // One round of writes and what each listener must show once the round has been applied.
    struct Step {
        std::vector<std::pair<std::string, boost::json::object>> writes;
        std::vector<std::string> newestThree;
        std::vector<std::string> oldestFirst;
    };
    // In the second step a moves from 1 to 5 and pushes b out of the three. In the third c loses
    // its timestamp, so b comes back. In the last e ties with d at 4: ids settle it in the
    // direction of the order, e before d descending and d before e ascending, while b2 keeps its
    // place at 2.
    const std::vector<Step> steps{
        {{{"a", line("a", 1)}, {"b", line("b", 2)}, {"c", line("c", 3)}, {"d", line("d", 4)}},
         {"d", "c", "b"},
         {"a", "b", "c", "d"}},
        {{{"a", line("a", 5)}}, {"a", "d", "c"}, {"b", "c", "d", "a"}},
        {{{"c", line("c", std::nullopt)}}, {"a", "d", "b"}, {"b", "d", "a"}},
        {{{"e", line("e", 4)}, {"b", line("b2", 2)}}, {"a", "e", "d"}, {"b2", "d", "e", "a"}},
    };
    std::optional<QuerySnapshot> kept;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.newestThree.front());
        // Writing an id that exists replaces all its fields, which is how c loses its timestamp.
        for (const auto& [id, fields] : step.writes) {
            store.add("chat11", id, fields);
        }
        // Snapshots may also arrive between the writes of a step, so the wait is for the final
        // lists, not for a number of snapshots.
        EXPECT_TRUE(settle([&] {
            return newestThree.lastMessages() == step.newestThree &&
                   oldestFirst.lastMessages() == step.oldestFirst;
        })) << "newest three: "
            << newestThree.lastMessages().size() << ", oldest first: " << oldestFirst.lastMessages().size();
        // Taken after the first step only. The later steps move, drop and rewrite documents it
        // contains, so shared data changed in place would show in the check at the end.
        if (!kept) {
            kept = newestThree.snapshots.back();
        }
    }
    std::vector<std::string> keptMessages;
    for (const auto& document : kept->documents) {
        keptMessages.push_back(std::string(document.get("m")->as_string()));
    }
    EXPECT_EQ(keptMessages, (std::vector<std::string>{"d", "c", "b"}));
    a.remove();
    b.remove();
}

TEST_F(DocumentStoreTest, BadDocumentsAreSkippedAndBadAnswersAreErrors) {
    // Five entries, of which only the first has both a string id and an object of fields. The
    // others are left out without failing the whole read.
    demo().addRoute("GET", "/docstore/v1/collections/chat5/documents",
                    demo_service::Response::jsonText(R"({"seq":0,"documents":[
                        {"id":"good","fields":{"m":"kept","ts":1}},
                        {"id":5,"fields":{"m":"no string id"}},
                        {"id":"nofields"},
                        {"id":"listfields","fields":[1,2]},
                        "not a document"]})"));
    // The answer breaks off in the middle of the object, so here nothing can be used and the read
    // must fail.
    demo().addRoute("GET", "/docstore/v1/collections/chat6/documents",
                    demo_service::Response::jsonText("{\"seq\":0,"));
    Firestore viewer = client();

    std::optional<QuerySnapshot> read;
    // A failed read passes no snapshot, so the variable would stay empty and the wait below would
    // time out.
    viewer.collection("chat5").getDocuments([&](const auto& snapshot, const auto&) { read = snapshot; });
    ASSERT_TRUE(loop().runUntil([&] { return read.has_value(); }, support::kWaitTimeoutSeconds));
    ASSERT_EQ(read->count(), 1u);
    EXPECT_EQ(read->documents[0].documentID, "good");

    struct Case {
        std::string collection;
        FirestoreErrorCode code;
    };
    // The first name is well formed and fails on its answer. The second has a space and slashes,
    // which a collection name may not have, and its error reaches the same callback.
    for (const auto& test : std::vector<Case>{{"chat6", FirestoreErrorCode::dataLoss},
                                              {"chat 6/../x", FirestoreErrorCode::invalidArgument}}) {
        SCOPED_TRACE(test.collection);
        std::optional<platform::FirestoreError> failure;
        viewer.collection(test.collection).getDocuments([&](const auto&, const auto& error) {
            failure = error;
        });
        ASSERT_TRUE(loop().runUntil([&] { return failure.has_value(); }, support::kWaitTimeoutSeconds));
        EXPECT_EQ(failure->code, test.code);
    }
}

TEST_F(DocumentStoreTest, AnAnswerThatNeverEndsStopsAtTheCap) {
    platform::FirestoreSettings settings;
    settings.transport = kits::http::TransportSettings::fromBundle(platform::Bundle::main());
    // This address answers with a body that never ends, so the read can finish only because the
    // client stops at its limit.
    settings.baseURL = "https://docstore.orvo.example/endless/docstore";
    Firestore viewer(settings);
    std::optional<platform::FirestoreError> failure;
    viewer.collection("chat1").getDocuments([&](const auto&, const auto& error) { failure = error; });
    ASSERT_TRUE(loop().runUntil([&] { return failure.has_value(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(failure->code, FirestoreErrorCode::dataLoss);
    // The limit is 16 * 1024 * 1024 = 16777216 bytes. Going over it is reported with the same code
    // as an answer that cannot be parsed.
    EXPECT_EQ(
        failure->localizedDescription,
        "The document store sent an answer that cannot be read: the answer is larger than 16777216 bytes");
}

TEST_F(DocumentStoreTest, OneTimeReadsFollowTheQuery) {
    Firestore viewer = client();
    std::optional<QuerySnapshot> status, latest;
    // Nothing is written in this test: the expected values are those of the seeded store.
    viewer.collection("statusChat").getDocuments([&](const auto& snapshot, const auto&) {
        status = snapshot;
    });
    // Descending order with a limit of one asks for the newest line only.
    viewer.collection("chat1")
        .order("ts", true)
        .limit(1)
        .getDocuments([&](const auto& snapshot, const auto&) { latest = snapshot; });
    // Both reads are under way together and may finish in either order, so the wait is for both.
    ASSERT_TRUE(loop().runUntil([&] { return status && latest; }, support::kWaitTimeoutSeconds));

    ASSERT_EQ(status->count(), 4u);
    EXPECT_EQ(status->documents[0].documentID, "1");
    EXPECT_EQ(*status->documents[0].get("isActive"), true);
    EXPECT_EQ(*status->documents[2].get("isActive"), false);
    ASSERT_EQ(latest->count(), 1u);
    EXPECT_EQ(latest->documents[0].get("m")->as_string(), "Seru banget acaranya");
}

// A document listener hears its own document only: missing at first, then each write another
// client makes to it; writes to a sibling document and repeats of the same fields are not heard.
TEST_F(DocumentStoreTest, ADocumentListenerHearsItsOwnDocumentsWrites) {
    Firestore viewer = client();
    Firestore operatorClient = client();
    std::vector<platform::DocumentState> heard;
    auto registration =
        viewer.collection("statusQuiz")
            .document("41")
            .addSnapshotListener(false, [&](const std::optional<platform::DocumentState>& state,
                                            const std::optional<platform::FirestoreError>& error) {
                EXPECT_FALSE(error);
                if (state) {
                    heard.push_back(*state);
                }
            });
    // The first state arrives even though the document does not exist: it says so and has no data,
    // and it is not an error.
    ASSERT_TRUE(settle([&] { return heard.size() == 1; }));
    EXPECT_FALSE(heard[0].exists());
    EXPECT_EQ(heard[0].data(), nullptr);

    bool written = false;
    auto status = operatorClient.collection("statusQuiz").document("41");
    status.setData({{"isActive", true}, {"show", "question"}},
                   [&](const std::optional<platform::FirestoreError>& error) {
                       EXPECT_FALSE(error);
                       written = true;
                   });
    // The writer's confirmation and the listener's news come separately, so both are awaited
    // before the state is read.
    ASSERT_TRUE(settle([&] { return written && heard.size() == 2; }));
    ASSERT_TRUE(heard[1].exists());
    EXPECT_EQ(heard[1].data()->at("show").as_string(), "question");

    // Writes sent together may arrive in any order: each waits for the one before.
    const auto write = [&](const platform::DocumentReference& document, boost::json::object fields) {
        bool done = false;
        document.setData(std::move(fields), [&](const auto&) { done = true; });
        ASSERT_TRUE(settle([&] { return done; }));
    };
    // The sibling and the repeat come before the real change on purpose. Had either been heard,
    // the third state would not be the one that says "hide".
    write(operatorClient.collection("statusQuiz").document("42"), {{"isActive", false}});
    write(status, {{"isActive", true}, {"show", "question"}});
    write(status, {{"isActive", true}, {"show", "hide"}});
    ASSERT_TRUE(settle([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard[2].data()->at("show").as_string(), "hide");
    EXPECT_EQ(heard[2].documentID, "41");

    registration.remove();
    status.setData({{"isActive", true}, {"show", "result"}});
    // A second listener shows that the write has reached the store; only then does the unchanged
    // count of the removed listener mean anything.
    auto check =
        operatorClient.collection("statusQuiz")
            .document("41")
            .addSnapshotListener(
                false, [&](const std::optional<platform::DocumentState>& state, const auto&) {
                    written = state && state->exists() && state->data()->at("show").as_string() == "result";
                });
    written = false;
    ASSERT_TRUE(settle([&] { return written; }));
    EXPECT_EQ(heard.size(), 3u);
    check.remove();
}

// A listener counts as behind a write until it has applied it; a removed one never does: what lets
// an operator's write in a walk wait until the app has the change.
TEST_F(DocumentStoreTest, AListenerIsBehindAWriteUntilItHasAppliedIt) {
    Firestore viewer = client();
    Heard heard, gone;
    auto listening = viewer.collection("quiz9").addSnapshotListener(heard.listener());
    auto removed = viewer.collection("quiz9").addSnapshotListener(gone.listener());
    removed.remove();
    // Even position 0 counts as behind while the first read is outstanding. Two listeners were
    // registered, and the count of one shows that the removed one is left out.
    EXPECT_EQ(Firestore::listenersBehind("quiz9", 0), 1u) << "before its first read";
    ASSERT_TRUE(settle([&] { return !heard.snapshots.empty(); }));

    const auto position = demo().documentStore().add("quiz9", "q", {{"m", "first"}});
    // The loop has not run since the write, so the listener cannot have applied it yet.
    EXPECT_EQ(Firestore::listenersBehind("quiz9", position), 1u);
    // The count is kept by collection: a listener on quiz9 says nothing about quiz10.
    EXPECT_EQ(Firestore::listenersBehind("quiz10", position), 0u);
    ASSERT_TRUE(settle([&] { return Firestore::listenersBehind("quiz9", position) == 0; }));
    EXPECT_EQ(heard.lastMessages(), (std::vector<std::string>{"first"}));
    EXPECT_TRUE(gone.snapshots.empty());
    listening.remove();
    // Nothing has been written at the next position, so a listener still active would be behind
    // it; zero shows that removal takes it out of the count.
    EXPECT_EQ(Firestore::listenersBehind("quiz9", position + 1), 0u);
}

} // namespace
