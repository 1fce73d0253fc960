/*
 * Sends the Exclusive and photo requests through their presenters to a demo service and checks
 * both ends: the query and token that arrive there, and the calls that come back to a recording
 * view. A Send starts one request on a view; run waits for the expected number of calls, and
 * answered first sets the route's answer. Category answers are also followed into the stored list,
 * which a good answer replaces and a failure leaves as it was. Item pages report "finished" before
 * their rows, so the order of calls is part of what is compared.
 */
#include "Classes/UI/Exclusive/Exclusive/ExclusivePresenter.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemViewPresenter.hpp"
#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"
#include "Core/Network/Models/CategoryModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "RecordingExclusiveView.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;

using Send = std::function<void(RecordingExclusiveView&)>;

class ExclusiveRequestsTest : public support::AppServiceFixture {
protected:
    // Sends one request and returns the view's calls once the expected number has come.
    std::vector<std::string> run(const Send& send, std::size_t calls) {
        // The view is local and keeps the presenter that send creates, so it has to live until the
        // loop has delivered the answer.
        RecordingExclusiveView view;
        send(view);
        EXPECT_TRUE(
            loop().runUntil([&] { return view.calls.size() >= calls; }, support::kWaitTimeoutSeconds));
        // Draining after the expected number lets surplus calls arrive too; they then show up in
        // the returned list and break the exact comparison.
        EXPECT_TRUE(drain());
        return view.calls;
    }

    // Sends one request with its route answering `answer`.
    std::vector<std::string> answered(const std::string& path, const Send& send, const Response& answer,
                                      std::size_t calls) {
        // Earlier routes are removed so that the answer of a previous case cannot be served in
        // place of this one.
        demo().clearRoutes();
        demo().addRoute("GET", path, answer);
        return run(send, calls);
    }

    const demo_service::RecordedRequest& lastRequestTo(const std::string& path) {
        const auto requests = demo().requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->path == path) {
                // The list of requests is a local copy, so the match is copied into last_ before a
                // reference to it is returned. The next call overwrites it: use one result before
                // asking for another.
                last_ = *it;
                return last_;
            }
        }
        // This marks the test as failed but does not stop it, and the caller still gets a valid
        // reference to whatever last_ held.
        ADD_FAILURE() << "no request to " << path;
        return last_;
    }

private:
    demo_service::RecordedRequest last_;
};

const Send kCategories = [](RecordingExclusiveView& v) { v.keep<ExclusivePresenter>().getCategory(); };

// Type and page are captured by value, because the Send is stored in a case table and runs long
// after this function has returned. The page length is fixed at 10.
Send items(std::string type, std::int64_t page) {
    return [type, page](RecordingExclusiveView& v) {
        v.keep<ExclusiveItemViewPresenter>().getExclusiveItem(type, page, 10);
    };
}

// Gives the "status" member alone, without outer braces, so that callers can join it to other
// members. The message goes in unescaped and must not hold quotes or backslashes.
std::string status(int code, const std::string& message) {
    return R"("status":{"code":)" + std::to_string(code) + R"(,"message_client":")" + message +
           R"(","message_server":""})";
}

const Response kHtml500 = Response::text("<html><body>Service unavailable</body></html>", 500, "text/html");
const Response kNoStatus = Response::jsonText(R"({"data":[]})");
// The connection is reset, so the body is never the point here: the failure text comes from the
// transport, and the tests match just its "failed " prefix.
const Response kDropped = Response::jsonText("{}").withFault(Fault::reset);

TEST_F(ExclusiveRequestsTest, RequestsCarryTheirQueryValuesAndTheTokenOnlyWhenStored) {
    const struct {
        const char* name;
        std::optional<std::string> token;
        Send send;
        std::string path;
        std::string query;
    } cases[] = {
        {"categories", std::nullopt, kCategories, "/api/v1/exclusive/category", ""},
        {"categories signed", "tok-1", kCategories, "/api/v1/exclusive/category", ""},
        {"all, page 1", std::nullopt, items("All", 1), "/api/v1/exclusive", "type=All&page=1&length=10"},
        {"all, page 2 signed", "tok-2", items("All", 2), "/api/v1/exclusive", "type=All&page=2&length=10"},
        // The category is one value: its "&" and spaces add no item to the query.
        {"news & music", std::nullopt, items("News & Music", 1), "/api/v1/exclusive",
         "type=News%20%26%20Music&page=1&length=10"},
        {"news & music, page 2 signed", "tok-3", items("News & Music", 2), "/api/v1/exclusive",
         "type=News%20%26%20Music&page=2&length=10"},
        {"programme photos", "tok-4",
         [](RecordingExclusiveView& v) { v.keep<PhotoPresenter>().getPhoto(12); }, "/api/v1/program/12/photo",
         "page=1&length=5"},
        {"photo search", std::nullopt,
         [](RecordingExclusiveView& v) { v.keep<PhotoPresenter>().searchPhoto("a b&c", 2, 10); },
         "/api/v1/search/photo", "page=2&length=10&q=a%20b%26c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The header is expected to equal the stored token exactly, with no scheme word before it;
        // with nullopt stored, the header is expected to be absent.
        Defaults::set(DefaultsKeys::token, c.token);
        // Without this, lastRequestTo could find a request of an earlier case to the same path and
        // hide that none was sent now.
        demo().clearRequests();
        run(c.send, 3);
        const auto& request = lastRequestTo(c.path);
        EXPECT_EQ(request.query, c.query);
        EXPECT_EQ(request.header("Authorization"), c.token);
    }
}

TEST_F(ExclusiveRequestsTest, CategoryAnswersReachTheViewAndOnlyAGoodOneIsStored) {
    const std::string path = "/api/v1/exclusive/category";
    const auto stored = [] { return Defaults::get(DefaultsKeys::categoryList); };
    EXPECT_EQ(stored(), std::nullopt);
    // The cases build on each other and their order matters. "two" stores two categories, the
    // failures after it must leave those two in place, and "none" comes last because its empty
    // list is a good answer that replaces them.
    const struct {
        const char* name;
        Response answer;
        std::vector<std::string> calls;
        std::size_t storedCategories; // what "categoryList" holds afterwards
    } cases[] = {
        {"two",
         Response::jsonText(R"({"data":[{"name":"News"},{"name":"Music"}],)" + status(0, "") + "}"),
         {"started", "categories 2", "finished"},
         2},
        {"refused",
         Response::jsonText(R"({"data":[],)" + status(2, "Try later") + "}"),
         {"started", "failed Try later", "finished"},
         2},
        {"end mark",
         Response::jsonText(R"({"data":[],)" + status(1, "Nothing") + "}"),
         {"started", "failed Nothing", "finished"},
         2},
        {"html 500", kHtml500, {"started", "failed Internal Error", "finished"}, 2},
        {"no status", kNoStatus, {"started", "failed Internal Error", "finished"}, 2},
        {"none",
         Response::jsonText(R"({"data":[],)" + status(0, "") + "}"),
         {"started", "categories 0", "finished"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answered(path, kCategories, c.answer, c.calls.size()), c.calls);
        // Guards the dereference on the next line, which needs a stored value.
        ASSERT_TRUE(stored().has_value());
        EXPECT_EQ(stored()->data.size(), c.storedCategories);
    }
    // A lost connection adds "categoriesUnreachable" between the failure and "finished", hence
    // four calls where the refusals above made three.
    const auto dropped = answered(path, kCategories, kDropped, 4);
    ASSERT_EQ(dropped.size(), 4u);
    EXPECT_EQ(dropped[0], "started");
    EXPECT_EQ(dropped[1].rfind("failed ", 0), 0u);
    EXPECT_EQ(dropped[2], "categoriesUnreachable");
    EXPECT_EQ(dropped[3], "finished");
    // Still the empty list stored by the "none" case, so the lost connection wrote nothing.
    EXPECT_EQ(stored()->data.size(), 0u);
}

TEST_F(ExclusiveRequestsTest, ItemPageAnswersReachTheView) {
    const std::string path = "/api/v1/exclusive";
    // The object is left open on purpose: a case closes it with an "images" member, or without one
    // to make the item fail to decode.
    const std::string item =
        R"({"program_id":7,"program_title":null,"program_icon":"/i.png","id":55,"title":"T","created_at":1,"type":"clip")";
    // In a good answer "finished" comes before "rows", since the rows are built and handed over
    // after the request has ended. Null data counts as an empty page, while one item or meta that
    // does not decode fails the whole answer.
    const struct {
        const char* name;
        Response answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"page",
         Response::jsonText(R"({"data":[)" + item + R"(,"images":[]}],)" + status(0, "") + "}"),
         {"started", "finished", "rows 1"}},
        {"null data",
         Response::jsonText(R"({"data":null,)" + status(0, "") + "}"),
         {"started", "finished", "rows 0"}},
        // The end mark wins whatever the page holds.
        {"end mark",
         Response::jsonText(R"({"data":[)" + item + R"(,"images":[]}],)" + status(1, "End") + "}"),
         {"started", "lastPage", "finished"}},
        {"refused",
         Response::jsonText("{" + status(2, "Category closed") + "}"),
         {"started", "failed Category closed", "finished"}},
        {"item without images",
         Response::jsonText(R"({"data":[)" + item + "}]," + status(0, "") + "}"),
         {"started", "failed Internal Error", "finished"}},
        {"meta without video path",
         Response::jsonText(
             R"({"data":[],"meta":{"pagination":{"per_page":10,"current_page":1,"total":0,"total_page":0}},)" +
             status(0, "") + "}"),
         {"started", "failed Internal Error", "finished"}},
        {"html 500", kHtml500, {"started", "failed Internal Error", "finished"}},
        {"no status", kNoStatus, {"started", "failed Internal Error", "finished"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answered(path, items("All", 1), c.answer, c.calls.size()), c.calls);
    }
    // Unlike the categories, a lost item page has no call of its own for being unreachable: it
    // ends like any other failure, in three calls.
    const auto dropped = answered(path, items("All", 1), kDropped, 3);
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped[1].rfind("failed ", 0), 0u);
    EXPECT_EQ(dropped[2], "finished");
}

TEST_F(ExclusiveRequestsTest, FixturePagesDecodeAsTheTabPageReadsThem) {
    // No route is set here, so the service's own fixtures answer: "All" has 10 rows, then 4, and
    // the end mark on page 3.
    EXPECT_EQ(run(items("All", 1), 3), (std::vector<std::string>{"started", "finished", "rows 10"}));
    EXPECT_EQ(run(items("All", 2), 3), (std::vector<std::string>{"started", "finished", "rows 4"}));
    EXPECT_EQ(run(items("All", 3), 3), (std::vector<std::string>{"started", "lastPage", "finished"}));
    EXPECT_EQ(run(items("News & Music", 1), 3), (std::vector<std::string>{"started", "finished", "rows 4"}));
    EXPECT_EQ(run(kCategories, 3), (std::vector<std::string>{"started", "categories 2", "finished"}));
}

TEST_F(ExclusiveRequestsTest, AnswersAfterTheViewIsGoneAreDropped) {
    auto view = std::make_unique<RecordingExclusiveView>();
    // The categories' presenter goes with the view, as on the screen; the page's outlives it.
    view->keep<ExclusivePresenter>().getCategory();
    // A local presenter that is still alive when its answer comes, but finds its view gone.
    ExclusiveItemViewPresenter page(view.get());
    page.getExclusiveItem("All", 1, 10);
    view.reset();
    // With no view left to count calls on, the test waits for both requests to reach the service
    // and then drains the loop.
    EXPECT_TRUE(runUntilRequests(2));
    EXPECT_TRUE(drain());
    // Nothing reached the view; the category list is still stored from the good answer.
    EXPECT_TRUE(Defaults::get(DefaultsKeys::categoryList).has_value());
}

} // namespace
} // namespace orvo
