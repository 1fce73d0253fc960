/*
 * Checks what MyListPresenter tells its view, and in which order, for each of its requests and
 * each kind of answer. A table from operations() pairs the expected request with five expected
 * report lists, and run() plays one operation against one outcome with a fresh view and presenter.
 * Two further tests cover the stored programme bookmarks: they are written before the view is
 * shown them, left alone on failure, and not written once the view is gone.
 */
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "BookmarkRecorder.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include "kits/json/Json.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;
using support::ScriptedRequest;

// Also serves as the successful answer for adding and removing a bookmark, whose reports carry the
// same list model.
const std::string kListBody =
    R"({"data":[{"program_id":7,"title":"Harbour","image":"p.jpg","total_content":3}],)"
    R"("status":{"code":0,"message_client":"","message_server":""}})";
const std::string kProgramBody =
    R"({"data":{"program_id":7,"episode":[{"id":2}]},"status":{"code":0,"message_client":"","message_server":""}})";

// The answers every operation is tried with.
enum class Outcome { transport, undecodable, ok, code13, code5 };

// Builds the scripted answer for one outcome; okBody matters for Outcome::ok alone, so the
// failures are the same for all operations.
ScriptedAnswer answerFor(Outcome outcome, const std::string& okBody) {
    switch (outcome) {
    case Outcome::transport:
        return ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost);
    case Outcome::undecodable:
        // Well-formed JSON with no status block, which is what makes decoding fail.
        return ScriptedAnswer::jsonText(R"({"data":[]})");
    case Outcome::ok:
        return ScriptedAnswer::jsonText(okBody);
    case Outcome::code13:
        return ScriptedAnswer::statusBlock(200, 13, "Please sign in", "");
    case Outcome::code5:
        return ScriptedAnswer::statusBlock(200, 5, "Bookmark list not found", "");
    }
    // Reached only by a value outside the enumerators; it gives every path a return.
    return {};
}

struct Operation {
    std::string name;
    // In order: method, path, query and body. A GET or DELETE here carries its arguments in the
    // query, while the POST puts them in the body.
    ScriptedRequest request;
    std::string okBody;
    std::function<void(MyListPresenter&)> call;
    // The reports for transport, undecodable, ok, code 13 and code 5, in that order.
    std::vector<std::vector<std::string>> expected;
};

std::vector<Operation> operations() {
    // For a status other than 0 the view hears of the failure first, then the server's client
    // message, then the end of loading. The operations that show loading share these two lists.
    const std::vector<std::string> listCodes13 = {"start", "failed", "message:Please sign in", "stop"};
    const std::vector<std::string> listCodes5 = {"start", "failed", "message:Bookmark list not found",
                                                 "stop"};
    // The three list requests differ in query and call alone, so this fills in the path, the body
    // and the five report lists for them. Note that an undecodable answer gives the message before
    // "failed", the reverse of a refused one.
    const auto list = [&](std::string name, std::string query, std::function<void(MyListPresenter&)> call) {
        return Operation{name,
                         {"GET", "/api/v1/bookmark", std::move(query), ""},
                         kListBody,
                         std::move(call),
                         {{"start", "message:*", "stop"},
                          {"start", "message:Internal Error", "failed", "stop"},
                          {"start", "showBookmark", "stop"},
                          listCodes13,
                          listCodes5}};
    };
    // The queries are written with their keys in alphabetical order. For example,
    // getBookmarkByOrder(1, 50, "ASC", "title") is expected as dir=ASC, length=50, order=title,
    // page=1, although the page comes first in the call.
    return {
        list("getBookmark", "", [](auto& p) { p.getBookmark(); }),
        list("getBookmarkByOrder", "dir=ASC&length=50&order=title&page=1",
             [](auto& p) { p.getBookmarkByOrder(1, 50, "ASC", "title"); }),
        list("getBookmarkByLatest", "length=50&order=date&page=1",
             [](auto& p) { p.getBookmarkByLatest(1, 50, "date"); }),
        {"getBookmarkPageById",
         {"GET", "/api/v1/bookmark/7", "", ""},
         kProgramBody,
         [](auto& p) { p.getBookmarkPageById(7); },
         {{"start", "message:*", "stop"},
          {"start", "message:Internal Error", "failed", "stop"},
          {"start", "showBookmarkByProgram", "stop"},
          listCodes13,
          listCodes5}},
        {"getBookmarkPageBy: silent on transport, no message when undecodable",
         {"GET", "/api/v1/bookmark/7/episode", "", ""},
         R"({"data":{"last_duration":"3"},"status":{"code":0,"message_client":"","message_server":""}})",
         [](auto& p) { p.getBookmarkPageBy(7, "episode"); },
         {{},
          {"failed"},
          {"showBookmarkCheck"},
          {"failed", "message:Please sign in"},
          {"failed", "message:Bookmark list not found"}}},
        {"addBookmarkPage: code 13 only asks for sign-in",
         {"POST", "/api/v1/bookmark", "", R"({"id":7,"type":"episode"})"},
         kListBody,
         [](auto& p) { p.addBookmarkPage(7, "episode"); },
         {{"message:*"},
          {"message:Internal Error", "failed"},
          {"changed:added"},
          {"login"},
          {"failed", "message:Bookmark list not found"}}},
        {"removeBookmarkPage: ends loading it never started",
         {"DELETE", "/api/v1/bookmark", "id=7&type=episode", ""},
         kListBody,
         [](auto& p) { p.removeBookmarkPage(7, "episode"); },
         {{"message:*", "stop"},
          {"message:Internal Error", "failed", "stop"},
          {"changed:removed", "stop"},
          {"failed", "message:Please sign in", "stop"},
          {"failed", "message:Bookmark list not found", "stop"}}},
    };
}

class MyListPresenterTest : public support::ScriptedAppFixture {
protected:
    // Sends one operation against one scripted answer and returns what the view heard once the
    // answer and the work it queued are in.
    std::vector<std::string> run(const Operation& op, Outcome outcome) {
        // The same service is used for all runs of a test, so earlier requests must go before the
        // count below can be one.
        service().clear();
        service().script(op.request, answerFor(outcome, op.okBody));
        // The presenter gets a plain pointer, so this shared pointer must hold the view until the
        // answer has been drained.
        auto view = std::make_shared<BookmarkRecorder>();
        MyListPresenter presenter(view.get());
        op.call(presenter);
        EXPECT_TRUE(drain());
        EXPECT_EQ(service().requests().size(), 1u);
        return view->calls;
    }
};

TEST_F(MyListPresenterTest, EveryOperationReportsEachOutcomeInItsOrder) {
    // This order must match the columns of Operation::expected, since one index reads both. Index
    // 3 is code 13, for which addBookmarkPage expects "login" alone.
    const Outcome outcomes[] = {Outcome::transport, Outcome::undecodable, Outcome::ok, Outcome::code13,
                                Outcome::code5};
    for (const auto& op : operations()) {
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(op.name + ", outcome " + std::to_string(i));
            expectCalls(run(op, outcomes[i]), op.expected[i]);
        }
    }
}

// The stored programme bookmarks change only with an answer of code 0, and before the view hears.
TEST_F(MyListPresenterTest, AProgrammesBookmarksAreStoredBeforeTheyAreShown) {
    // Reads the store at the moment of showing; a check after the drain could not tell whether the
    // write came first.
    class StoreReader : public BookmarkRecorder {
    public:
        std::optional<MyListByProgramModel> storedWhenShown;
        void showBookmarkByProgram(const MyListByProgramModel& model) override {
            storedWhenShown = Defaults::get(DefaultsKeys::myListByProgram);
            BookmarkRecorder::showBookmarkByProgram(model);
        }
    };
    // Marked with a message of its own, so a replaced or cleared record cannot pass for it.
    MyListByProgramModel earlier;
    earlier.status.messageClient = "earlier";
    Defaults::set(DefaultsKeys::myListByProgram, earlier);
    auto view = std::make_shared<StoreReader>();
    MyListPresenter presenter(view.get());

    // The failures run first, while the earlier record is in place; the success below then
    // replaces it.
    for (auto outcome : {Outcome::code5, Outcome::undecodable, Outcome::transport}) {
        service().clear();
        // The view is shared by the three rounds, so without this the size check could be met by
        // the reports of an earlier one.
        view->calls.clear();
        service().get("/api/v1/bookmark/7", answerFor(outcome, kProgramBody));
        presenter.getBookmarkPageById(7);
        ASSERT_TRUE(drain());
        // Shows that the answer was really handled, so an unchanged store is not just a request
        // that never finished. A transport failure, for instance, gives start, message and stop.
        ASSERT_GT(view->calls.size(), 1u);
        EXPECT_EQ(Defaults::get(DefaultsKeys::myListByProgram), earlier);
    }

    service().clear();
    service().get("/api/v1/bookmark/7", answerFor(Outcome::ok, kProgramBody));
    presenter.getBookmarkPageById(7);
    ASSERT_TRUE(drain());
    // Filled in only by showBookmarkByProgram, so a value here also proves that the view was shown
    // the answer.
    ASSERT_TRUE(view->storedWhenShown.has_value());
    const auto expected = kits::json::decode<MyListByProgramModel>(kProgramBody).value();
    EXPECT_EQ(*view->storedWhenShown, expected);
    EXPECT_EQ(Defaults::get(DefaultsKeys::myListByProgram), expected);
}

TEST_F(MyListPresenterTest, AnAnswerAfterTheViewHasGoneIsDropped) {
    service().get("/api/v1/bookmark/7", answerFor(Outcome::ok, kProgramBody));
    auto view = std::make_shared<BookmarkRecorder>();
    MyListPresenter presenter(view.get());
    presenter.getBookmarkPageById(7);
    // The view must go after the request is made and before the answer is drained; that gap is
    // what the test is about.
    view.reset();
    ASSERT_EQ(service().requests().size(), 1u);
    ASSERT_TRUE(drain());
    // The scripted answer is a good one that would otherwise be stored, so an empty store shows it
    // was dropped as a whole.
    EXPECT_FALSE(Defaults::get(DefaultsKeys::myListByProgram).has_value());
}

} // namespace
} // namespace orvo::testing
