/*
 * Checks what the personal-list presenters report to their view, and what they store, for each
 * kind of answer the service can give. A table of operations pairs a presenter call with the
 * request it sends and the reports expected. run() scripts the answer, makes the call, waits for
 * all traffic and hands back what the recorder wrote down. The later tests look at stored copies,
 * the news token and a view that goes away early. All of them share one scripted service and the
 * stored defaults, so both are set again before each case.
 */
#include "Classes/UI/More/ContinueWatch/ContinueWatchPresenter.hpp"
#include "Classes/UI/More/History/HistoryPresenter.hpp"
#include "Classes/UI/More/MorePresenter.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "ListBodies.hpp"
#include "ListRecorders.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;
using support::ScriptedRequest;

// The order here is the order of the rows in Operation::expected, because the test uses one index
// for both. A new outcome needs a place in kOutcomes and a row in every operation.
enum class Outcome { transport, undecodable, ok, code1, code13, code5 };
constexpr Outcome kOutcomes[] = {Outcome::transport, Outcome::undecodable, Outcome::ok,
                                 Outcome::code1,     Outcome::code13,      Outcome::code5};

// Only `ok` uses okBody, so cases with another outcome may leave it empty. The three coded answers
// differ in code and message, and that message is the text found in the expected reports.
ScriptedAnswer answerFor(Outcome outcome, const std::string& okBody) {
    switch (outcome) {
    case Outcome::transport:
        return ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost);
    case Outcome::undecodable:
        // Well-formed JSON with code 0, so what fails is decoding the item, which has nothing but
        // a program_id.
        return ScriptedAnswer::jsonText(R"({"data":[{"program_id":1}],"status":)" + statusJson(0) + "}");
    case Outcome::ok:
        return ScriptedAnswer::jsonText(okBody);
    case Outcome::code1:
        return ScriptedAnswer::statusBlock(200, 1, "Nothing more", "");
    case Outcome::code13:
        return ScriptedAnswer::statusBlock(200, 13, "Please sign in", "");
    case Outcome::code5:
        return ScriptedAnswer::statusBlock(200, 5, "Try later", "");
    }
    // Reached only by a value outside the six names. With no default label in the switch, a
    // compiler can warn when a new outcome is not handled.
    return {};
}

// The presenters under test, all reporting to one recorder.
struct Presenters {
    // One pointer serves all four because ListRecorder derives from each of their view interfaces;
    // the reports therefore land in a single list, in the order they were made.
    explicit Presenters(ListRecorder* view) : history(view), detail(view), watch(view), more(view) {}
    HistoryPresenter history;
    MyListDetailPresenter detail;
    ContinueWatchPresenter watch;
    MorePresenter more;
};

ScriptedRequest get(std::string path, std::string query = "") {
    return {"GET", std::move(path), std::move(query), ""};
}

// One presenter call, the request it should send and the reports it should cause. run() does not
// read `expected`, so a test that looks only at storage can leave it empty.
struct Operation {
    std::string name;
    ScriptedRequest request;
    std::string okBody;
    std::function<void(Presenters&)> call;
    // Reports for transport, undecodable, ok, code 1, code 13 and code 5, in that order.
    std::vector<std::vector<std::string>> expected;
};

// The loader lambdas below capture locals by reference, which holds because they are called before
// this function returns. The `call` functions are kept in the result and so capture nothing.
std::vector<Operation> operations() {
    const auto historyBody = pageJson(2, historyItemJson);
    // A braced list cannot be an operand of the conditional operator; passing it through this
    // lambda gives both branches of the byId choice a vector type.
    const auto refused = [](std::vector<std::string> steps) { return steps; };
    // Shared by the operations that show loading. A lost connection brings a message but no
    // placeholder, whereas an undecodable answer to a list load brings both.
    const std::vector<std::string> transport = {"start", "message:*", "stop"};
    // The four history loads differ in name, query and call but share their reports. Code 1 shows
    // the placeholder without a message, as nothing has gone wrong; codes 13 and 5 show both, and
    // 13 does not ask for sign-in here.
    const auto historyLoad = [&](std::string name, std::string query, std::function<void(Presenters&)> call) {
        return Operation{name,
                         get("/api/v1/history", std::move(query)),
                         historyBody,
                         std::move(call),
                         {transport,
                          {"start", "message:Internal Error", "placeholder", "stop"},
                          {"start", "rows", "stop"},
                          {"start", "placeholder", "stop"},
                          {"start", "placeholder", "message:Please sign in", "stop"},
                          {"start", "placeholder", "message:Try later", "stop"}}};
    };
    const auto detailBody = pageJson(2, detailItemJson);
    // byId changes the row for code 1 alone. Loads by id take it as an empty list and report rows,
    // then the placeholder; the ordered loads take it as a refusal and show its message. Codes 13
    // and 5 give a message without a placeholder in both.
    const auto detailLoad = [&](std::string name, std::string query, bool byId,
                                std::function<void(Presenters&)> call) {
        return Operation{name,
                         get("/api/v1/listbookmark/3", std::move(query)),
                         detailBody,
                         std::move(call),
                         {transport,
                          {"start", "message:Internal Error", "placeholder", "stop"},
                          {"start", "rows", "stop"},
                          byId ? refused({"start", "rows", "placeholder", "stop"})
                               : refused({"start", "message:Nothing more", "stop"}),
                          {"start", "message:Please sign in", "stop"},
                          {"start", "message:Try later", "stop"}}};
    };
    // Bookmark changes have a second request to follow. When adding succeeds, the "start", "rows",
    // "stop" come from the reload alone. When removing succeeds, the reload starts before the
    // removal has stopped, hence "start", "start", "stop", "rows", "stop". Clearing the history
    // reports rows and then the placeholder with no reload. Deleting a continue-watching item
    // reports nothing between start and stop on success, so redrawing is not part of that call.
    return {
        historyLoad("getHistory", "", [](auto& p) { p.history.getHistory(); }),
        historyLoad("getHistoryPage", "length=10&page=1", [](auto& p) { p.history.getHistoryPage(1, 10); }),
        historyLoad("getHistoryByOrder", "dir=ASC&length=10&page=1",
                    [](auto& p) { p.history.getHistoryByOrder(1, 10, "ASC"); }),
        historyLoad("getHistoryByLatest", "length=10&order=date&page=1",
                    [](auto& p) { p.history.getHistoryByLatest(1, 10, "date"); }),
        {"addBookmarkPage: no loading steps, code 13 asks for sign-in, code 0 reloads the whole history",
         {"POST", "/api/v1/bookmark", "", R"({"id":7,"type":"episode"})"},
         R"({"status":)" + statusJson(0) + "}",
         [](auto& p) { p.history.addBookmarkPage(7, "episode"); },
         {{"message:*"},
          {"message:Internal Error", "placeholder"},
          {"start", "rows", "stop"},
          {"placeholder", "message:Nothing more"},
          {"login"},
          {"placeholder", "message:Try later"}}},
        {"removeBookmarkPage: code 13 is an ordinary refusal",
         {"DELETE", "/api/v1/bookmark", "id=7&type=episode", ""},
         R"({"status":)" + statusJson(0) + "}",
         [](auto& p) { p.history.removeBookmarkPage(7, "episode"); },
         {transport,
          {"start", "message:Internal Error", "placeholder", "stop"},
          {"start", "start", "stop", "rows", "stop"},
          {"start", "placeholder", "message:Nothing more", "stop"},
          {"start", "placeholder", "message:Please sign in", "stop"},
          {"start", "placeholder", "message:Try later", "stop"}}},
        {"removeHistory: failures are only shown",
         {"DELETE", "/api/v1/history", "", ""},
         R"({"status":)" + statusJson(0) + "}",
         [](auto& p) { p.history.removeHistory(); },
         {transport,
          {"start", "message:Internal Error", "stop"},
          {"start", "rows", "placeholder", "stop"},
          {"start", "message:Nothing more", "stop"},
          {"start", "message:Please sign in", "stop"},
          {"start", "message:Try later", "stop"}}},
        detailLoad("getListBookmarkById", "", true, [](auto& p) { p.detail.getListBookmarkById(3); }),
        detailLoad("getListBookmarkIdByPage", "page=1&length=10", true,
                   [](auto& p) { p.detail.getListBookmarkIdByPage(3, 1, 10); }),
        detailLoad("getListBookmarkByOrder: code 1 is a refusal", "page=1&length=10&dir=ASC&order=title",
                   false, [](auto& p) { p.detail.getListBookmarkByOrder(3, 1, 10, "ASC", "title"); }),
        detailLoad("getListBookmarkByLatest", "page=1&length=10&order=date", false,
                   [](auto& p) { p.detail.getListBookmarkByLatest(3, 1, 10, "date"); }),
        {"deleteListWatch: a refusal wires the placeholder",
         {"DELETE", "/api/v1/continue-watching/77/clip", "", ""},
         R"({"status":)" + statusJson(0) + "}",
         [](auto& p) { p.watch.deleteListWatch(77, "clip", 1); },
         {transport,
          {"start", "message:Internal Error", "placeholder", "stop"},
          {"start", "stop"},
          {"start", "placeholder", "message:Nothing more", "stop"},
          {"start", "placeholder", "message:Please sign in", "stop"},
          {"start", "placeholder", "message:Try later", "stop"}}},
        {"getListWatch: code 0 and code 1 draw the strip again",
         get("/api/v1/continue-watching", "page=1&length=10"),
         pageJson(2, watchItemJson),
         [](auto& p) { p.more.getListWatch(1, 10); },
         {transport,
          {"start", "message:Internal Error", "stop"},
          {"start", "menu", "stop"},
          {"start", "menu", "stop"},
          {"start", "message:Please sign in", "stop"},
          {"start", "message:Try later", "stop"}}},
    };
}

class PersonalListPresentersTest : public support::ScriptedAppFixture {
protected:
    // Returns the reports of one operation under one outcome. The recorder and the presenters live
    // until the drain is over, so late answers still find their view, and the calls are copied out
    // before both go.
    std::vector<std::string> run(const Operation& op, Outcome outcome) {
        // Many runs share the service within one test, so scripts and requests of the run before
        // must not count in this one.
        service().clear();
        // The whole history a bookmark change reloads.
        service().script(get("/api/v1/history"), ScriptedAnswer::jsonText(pageJson(2, historyItemJson)));
        // Scripted after the reload on purpose: for getHistory both name the same request, and the
        // table expects the outcome's answer to be the one that is used.
        service().script(op.request, answerFor(outcome, op.okBody));
        auto view = std::make_shared<ListRecorder>();
        Presenters presenters(view.get());
        op.call(presenters);
        // Every answer in, a follow-up request's too.
        EXPECT_TRUE(drain());
        // An operation that sent nothing would otherwise be noticed only through its reports, or
        // not at all where the caller ignores them.
        EXPECT_FALSE(service().requests().empty());
        return view->calls;
    }
};

TEST_F(PersonalListPresentersTest, EveryOperationReportsEachOutcomeInItsOrder) {
    for (const auto& op : operations()) {
        for (std::size_t i = 0; i < std::size(kOutcomes); ++i) {
            // The index is the position in kOutcomes, so "getHistory, outcome 3" is code 1.
            SCOPED_TRACE(op.name + ", outcome " + std::to_string(i));
            expectCalls(run(op, kOutcomes[i]), op.expected[i]);
        }
    }
}

// The stored copies change only with an answer of code 0: "history" for the whole and the unsorted
// history, "watch" for any continue-watching page.
TEST_F(PersonalListPresentersTest, StoredCopiesFollowOnlyAcceptedAnswers) {
    // The two flags tell whether each stored copy should differ from the "earlier" one after the
    // call.
    struct Case {
        std::string name;
        ScriptedRequest request;
        std::string body;
        std::function<void(Presenters&)> call;
        Outcome outcome;
        bool historyReplaced, watchReplaced;
    };
    // The list is empty, but the status message is "" and not "earlier", which is enough for a
    // stored copy to compare as different.
    const auto emptyHistory = R"({"data":[],"status":)" + statusJson(0) + "}";
    // The first three cases differ in the request only: the whole history and the unsorted page
    // are kept, the one sorted by date is not. The watch cases use page 2 for the end and the
    // undecodable answer, and neither may touch the copy of an earlier page.
    const std::vector<Case> cases = {
        {"unsorted page", get("/api/v1/history", "length=10&page=1"), emptyHistory,
         [](auto& p) { p.history.getHistoryPage(1, 10); }, Outcome::ok, true, false},
        {"whole history", get("/api/v1/history"), emptyHistory, [](auto& p) { p.history.getHistory(); },
         Outcome::ok, true, false},
        {"sorted page", get("/api/v1/history", "length=10&order=date&page=1"), emptyHistory,
         [](auto& p) { p.history.getHistoryByLatest(1, 10, "date"); }, Outcome::ok, false, false},
        {"refused page", get("/api/v1/history", "length=10&page=1"), emptyHistory,
         [](auto& p) { p.history.getHistoryPage(1, 10); }, Outcome::code5, false, false},
        {"watch page", get("/api/v1/continue-watching", "page=1&length=10"), pageJson(0, watchItemJson),
         [](auto& p) { p.more.getListWatch(1, 10); }, Outcome::ok, false, true},
        {"watch end", get("/api/v1/continue-watching", "page=2&length=10"), "",
         [](auto& p) { p.more.getListWatch(2, 10); }, Outcome::code1, false, false},
        {"watch undecodable", get("/api/v1/continue-watching", "page=2&length=10"), "",
         [](auto& p) { p.more.getListWatch(2, 10); }, Outcome::undecodable, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both copies are written afresh for each case, so a replacement in one case cannot pass
        // for one in the next. The message marks them apart from what the answers carry.
        HistoryModel earlierHistory;
        earlierHistory.status.messageClient = "earlier";
        ContinueWatchModel earlierWatch;
        earlierWatch.status.messageClient = "earlier";
        Defaults::set(DefaultsKeys::history, earlierHistory);
        Defaults::set(DefaultsKeys::watch, earlierWatch);
        Operation op{c.name, c.request, c.body, c.call, {}};
        // The reports are covered by the test above; here the call matters for what it leaves in
        // storage.
        run(op, c.outcome);
        // An empty optional also compares as different from a value. A case that expects no change
        // therefore shows as well that the copy is still there.
        EXPECT_EQ(Defaults::get(DefaultsKeys::history) != earlierHistory, c.historyReplaced);
        EXPECT_EQ(Defaults::get(DefaultsKeys::watch) != earlierWatch, c.watchReplaced);
    }
}

TEST_F(PersonalListPresentersTest, TheNewsTokenIsStoredAndReported) {
    struct Case {
        std::string name;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
        std::optional<std::string> stored;
    };
    // An answer whose data has no token still counts as accepted: it stores "" over the earlier
    // token and reports "news:" with nothing after it. An undecodable answer or a lost connection
    // keeps the earlier token and shows no message, only start and stop.
    const std::vector<Case> cases = {
        {"a token",
         ScriptedAnswer::jsonText(R"({"data":{"news_token":"news-1"}})"),
         {"start", "news:news-1", "stop"},
         "news-1"},
        {"no token in data", ScriptedAnswer::jsonText(R"({"data":{}})"), {"start", "news:", "stop"}, ""},
        {"undecodable", ScriptedAnswer::jsonText(R"({"status":{}})"), {"start", "stop"}, "earlier"},
        {"transport",
         ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost),
         {"start", "stop"},
         "earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A known token goes in before each case, which is how a kept token can be told from an
        // overwritten one.
        Defaults::set(DefaultsKeys::tokenNews, "earlier");
        service().clear();
        // The device identifier is read at run time because the request body carries it and it is
        // no fixed text.
        service().post("/news/api/v1/token",
                       R"({"device_id":")" + deviceIdentifier() +
                           R"(","hostToken":"host-1","merchantName":"Orvo+","platform":"ios"})",
                       c.answer);
        auto view = std::make_shared<ListRecorder>();
        MorePresenter presenter(view.get());
        presenter.postTokenNews("host-1");
        ASSERT_TRUE(drain());
        // One request in all, so a failure is not followed by another try.
        EXPECT_EQ(service().requests().size(), 1u);
        expectCalls(view->calls, c.calls);
        EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), c.stored);
    }
}

TEST_F(PersonalListPresentersTest, AnAnswerAfterTheViewHasGoneIsDropped) {
    service().script(get("/api/v1/history", "length=10&page=1"),
                     ScriptedAnswer::jsonText(pageJson(1, historyItemJson)));
    auto view = std::make_shared<ListRecorder>();
    HistoryPresenter presenter(view.get());
    presenter.getHistoryPage(1, 10);
    // This is the recorder's only owner, so it is destroyed here while the presenter, which was
    // given a plain pointer, lives on.
    view.reset();
    // The request is already out at this point and its answer comes in during the drain, which
    // puts the loss of the view between the two.
    ASSERT_EQ(service().requests().size(), 1u);
    ASSERT_TRUE(drain());
    // The recorder can no longer be asked, so the test rests on the drain finishing and on the
    // history having been stored all the same.
    EXPECT_TRUE(Defaults::get(DefaultsKeys::history).has_value())
        << "the copy is the session's, not the view's";
}

} // namespace
} // namespace orvo::testing
