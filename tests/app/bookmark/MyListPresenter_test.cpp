#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "BookmarkRecorder.hpp"
#include "demo_service/Response.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include "kits/json/Json.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

const std::string kListBody =
    R"({"data":[{"program_id":7,"title":"Harbour","image":"p.jpg","total_content":3}],)"
    R"("status":{"code":0,"message_client":"","message_server":""}})";
const std::string kProgramBody =
    R"({"data":{"program_id":7,"episode":[{"id":2}]},"status":{"code":0,"message_client":"","message_server":""}})";

// The answers every operation is tried with.
enum class Outcome { transport, undecodable, ok, code13, code5 };

Response answerFor(Outcome outcome, const std::string& okBody) {
    switch (outcome) {
    case Outcome::transport:
        return Response::jsonText(okBody).withFault(Fault::reset);
    case Outcome::undecodable:
        return Response::jsonText(R"({"data":[]})");
    case Outcome::ok:
        return Response::jsonText(okBody);
    case Outcome::code13:
        return Response::statusBlock(200, 13, "Please sign in", "");
    case Outcome::code5:
        return Response::statusBlock(200, 5, "Bookmark list not found", "");
    }
    return {};
}

struct Operation {
    std::string name;
    std::string method, path, okBody;
    std::function<void(MyListPresenter&)> call;
    // The reports for transport, undecodable, ok, code 13 and code 5, in that order.
    std::vector<std::vector<std::string>> expected;
};

std::vector<Operation> operations() {
    const std::vector<std::string> listCodes13 = {"start", "failed", "message:Please sign in", "stop"};
    const std::vector<std::string> listCodes5 = {"start", "failed", "message:Bookmark list not found",
                                                 "stop"};
    const auto list = [&](std::string name, std::function<void(MyListPresenter&)> call) {
        return Operation{name,
                         "GET",
                         "/api/v1/bookmark",
                         kListBody,
                         std::move(call),
                         {{"start", "message:*", "stop"},
                          {"start", "message:Internal Error", "failed", "stop"},
                          {"start", "showBookmark", "stop"},
                          listCodes13,
                          listCodes5}};
    };
    return {
        list("getBookmark", [](auto& p) { p.getBookmark(); }),
        list("getBookmarkByOrder", [](auto& p) { p.getBookmarkByOrder(1, 50, "ASC", "title"); }),
        list("getBookmarkByLatest", [](auto& p) { p.getBookmarkByLatest(1, 50, "date"); }),
        {"getBookmarkPageById",
         "GET",
         "/api/v1/bookmark/7",
         kProgramBody,
         [](auto& p) { p.getBookmarkPageById(7); },
         {{"start", "message:*", "stop"},
          {"start", "message:Internal Error", "failed", "stop"},
          {"start", "showBookmarkByProgram", "stop"},
          listCodes13,
          listCodes5}},
        {"getBookmarkPageBy: silent on transport, no message when undecodable",
         "GET",
         "/api/v1/bookmark/7/episode",
         R"({"data":{"last_duration":"3"},"status":{"code":0,"message_client":"","message_server":""}})",
         [](auto& p) { p.getBookmarkPageBy(7, "episode"); },
         {{},
          {"failed"},
          {"showBookmarkCheck"},
          {"failed", "message:Please sign in"},
          {"failed", "message:Bookmark list not found"}}},
        {"addBookmarkPage: code 13 only asks for sign-in",
         "POST",
         "/api/v1/bookmark",
         kListBody,
         [](auto& p) { p.addBookmarkPage(7, "episode"); },
         {{"message:*"},
          {"message:Internal Error", "failed"},
          {"changed:added"},
          {"login"},
          {"failed", "message:Bookmark list not found"}}},
        {"removeBookmarkPage: ends loading it never started",
         "DELETE",
         "/api/v1/bookmark",
         kListBody,
         [](auto& p) { p.removeBookmarkPage(7, "episode"); },
         {{"message:*", "stop"},
          {"message:Internal Error", "failed", "stop"},
          {"changed:removed", "stop"},
          {"failed", "message:Please sign in", "stop"},
          {"failed", "message:Bookmark list not found", "stop"}}},
    };
}

class MyListPresenterTest : public support::AppServiceFixture {
protected:
    // Sends one operation against one scripted answer and returns what the view heard. A
    // completion reports everything at once, so the first report means the answer is in; an
    // operation that reports nothing gets a moment for a stray report to show.
    std::vector<std::string> run(const Operation& op, Outcome outcome, bool reports) {
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute(op.method, op.path, answerFor(outcome, op.okBody));
        auto view = std::make_shared<BookmarkRecorder>();
        MyListPresenter presenter(view.get());
        op.call(presenter);
        EXPECT_TRUE(runUntilRequests(1));
        if (reports) {
            EXPECT_TRUE(loop().runUntil(
                [&] { return view->calls.size() > 1 || (!view->calls.empty() && view->calls[0] != "start"); },
                support::kWaitTimeoutSeconds));
        } else {
            drain();
        }
        return view->calls;
    }
};

TEST_F(MyListPresenterTest, EveryOperationReportsEachOutcomeInItsOrder) {
    const Outcome outcomes[] = {Outcome::transport, Outcome::undecodable, Outcome::ok, Outcome::code13,
                                Outcome::code5};
    for (const auto& op : operations()) {
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(op.name + ", outcome " + std::to_string(i));
            expectCalls(run(op, outcomes[i], !op.expected[i].empty()), op.expected[i]);
        }
    }
}

// The stored programme bookmarks change only with an answer of code 0, and before the view hears.
TEST_F(MyListPresenterTest, AProgrammesBookmarksAreStoredBeforeTheyAreShown) {
    class StoreReader : public BookmarkRecorder {
    public:
        std::optional<MyListByProgramModel> storedWhenShown;
        void showBookmarkByProgram(const MyListByProgramModel& model) override {
            storedWhenShown = Defaults::get(DefaultsKeys::myListByProgram);
            BookmarkRecorder::showBookmarkByProgram(model);
        }
    };
    MyListByProgramModel earlier;
    earlier.status.messageClient = "earlier";
    Defaults::set(DefaultsKeys::myListByProgram, earlier);
    auto view = std::make_shared<StoreReader>();
    MyListPresenter presenter(view.get());

    for (auto outcome : {Outcome::code5, Outcome::undecodable, Outcome::transport}) {
        demo().clearRoutes();
        demo().clearRequests();
        view->calls.clear();
        demo().addRoute("GET", "/api/v1/bookmark/7", answerFor(outcome, kProgramBody));
        presenter.getBookmarkPageById(7);
        ASSERT_TRUE(loop().runUntil([&] { return view->calls.size() > 1; }, support::kWaitTimeoutSeconds));
        EXPECT_EQ(Defaults::get(DefaultsKeys::myListByProgram), earlier);
    }

    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/bookmark/7", answerFor(Outcome::ok, kProgramBody));
    presenter.getBookmarkPageById(7);
    ASSERT_TRUE(
        loop().runUntil([&] { return view->storedWhenShown.has_value(); }, support::kWaitTimeoutSeconds));
    const auto expected = kits::json::decode<MyListByProgramModel>(kProgramBody).value();
    EXPECT_EQ(*view->storedWhenShown, expected);
    EXPECT_EQ(Defaults::get(DefaultsKeys::myListByProgram), expected);
}

TEST_F(MyListPresenterTest, AnAnswerAfterTheViewHasGoneIsDropped) {
    auto view = std::make_shared<BookmarkRecorder>();
    MyListPresenter presenter(view.get());
    presenter.getBookmarkPageById(7);
    view.reset();
    ASSERT_TRUE(runUntilRequests(1));
    drain();
    EXPECT_FALSE(Defaults::get(DefaultsKeys::myListByProgram).has_value());
}

} // namespace
} // namespace orvo::testing
