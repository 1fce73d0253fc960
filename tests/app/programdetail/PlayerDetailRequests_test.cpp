#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/Bundle.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using Query = std::multimap<std::string, std::string>;

// A loopback port with nothing listening on it.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class PlayerDetailRequestsTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        wire();
    }
    // A new module: presenter, interactor and page, wired as the module builder does.
    void wire() {
        presenter = std::make_shared<PlayerDetailPresenter>();
        interactor = std::make_shared<PlayerDetailInteractor>();
        page = std::make_unique<testing::FakePlayerDetailPage>();
        presenter->interactor = interactor;
        interactor->output = presenter;
        presenter->view = page.get();
    }

    std::shared_ptr<PlayerDetailPresenter> presenter;
    std::shared_ptr<PlayerDetailInteractor> interactor;
    std::unique_ptr<testing::FakePlayerDetailPage> page;
};

// Every request of the page as the service receives it: method, path, decoded query and body, and
// the stored token in Authorization (no header without one).
TEST_F(PlayerDetailRequestsTest, EachOperationSendsItsRequest) {
    struct Case {
        const char* name;
        std::function<void(PlayerDetailInteractor&)> send;
        const char* method;
        const char* path;
        Query query; // "appierid" is checked for presence only
        std::optional<std::string> body;
    };
    // Only the requests count here: no answer reaches a presenter.
    interactor->output.reset();
    const Query device{{"appierid", "*"}};
    const std::vector<Case> cases = {
        {"episode", [](auto& p) { p.getEpisode(42); }, "GET", "/api/v1/episode/42", device, {}},
        {"extra", [](auto& p) { p.getExtras(5); }, "GET", "/api/v1/extra/5", device, {}},
        {"clip", [](auto& p) { p.getClip(6); }, "GET", "/api/v1/clip/6", device, {}},
        {"related: page and length stay home",
         [](auto& p) { p.getRelated(7, 1, 10); },
         "GET",
         "/api/v1/related",
         {{"by", "program"}, {"id", "7"}},
         {}},
        {"add to my list",
         [](auto& p) { p.addBookmarkPage(42, "episode"); },
         "POST",
         "/api/v1/bookmark",
         {},
         R"({"id":42,"type":"episode"})"},
        {"is it in my list",
         [](auto& p) { p.getBookmarkPageBy(42, "episode"); },
         "GET",
         "/api/v1/bookmark/42/episode",
         {},
         {}},
        {"a type is one path segment",
         [](auto& p) { p.getBookmarkPageBy(42, "a/../b?x=1#"); },
         "GET",
         "/api/v1/bookmark/42/a%2F..%2Fb%3Fx%3D1%23",
         {},
         {}},
        {"remove from my list",
         [](auto& p) { p.removeBookmarkPage(42, "clip"); },
         "DELETE",
         "/api/v1/bookmark",
         {{"id", "42"}, {"type", "clip"}},
         {}},
        {"rate",
         [](auto& p) { p.rate(42, "episode", "LIKE"); },
         "POST",
         "/api/v1/like",
         {},
         R"({"id":42,"type":"episode","status":"LIKE"})"},
        {"read the rating",
         [](auto& p) { p.getRate(42, "extra"); },
         "GET",
         "/api/v1/like",
         {{"id", "42"}, {"type", "extra"}},
         {}},
        {"programme", [](auto& p) { p.fetchProgramDetail(7); }, "GET", "/api/v1/program/7/detail", {}, {}},
        {"episode probe",
         [](auto& p) { p.getEpisodeList(7, 1, 1, 1); },
         "GET",
         "/api/v1/program/7/episode",
         {{"length", "1"}, {"page", "1"}, {"season", "1"}},
         {}},
        {"episode link",
         [](auto& p) { p.getLink(PlayerDetailKind::episode, 42); },
         "GET",
         "/api/v1/episode/42/url",
         device,
         {}},
        {"extras probe",
         [](auto& p) { p.getExtrasList(7, 1, 1); },
         "GET",
         "/api/v1/program/7/extra",
         {{"length", "1"}, {"page", "1"}},
         {}},
        {"extra link",
         [](auto& p) { p.getLink(PlayerDetailKind::extras, 5); },
         "GET",
         "/api/v1/extra/5/url",
         device,
         {}},
        {"clip probe",
         [](auto& p) { p.getClipList(7, 2, 10); },
         "GET",
         "/api/v1/program/7/clip",
         {{"length", "10"}, {"page", "2"}},
         {}},
        {"clip link",
         [](auto& p) { p.getLink(PlayerDetailKind::clip, 6); },
         "GET",
         "/api/v1/clip/6/url",
         device,
         {}},
    };
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>("tok+/=")}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (token ? " with a token" : " without a token"));
            demo().clearRequests();
            Defaults::set(DefaultsKeys::token, token);
            demo().addRoute(c.method, c.path, Response::statusBlock(200, 0, "", ""));
            c.send(*interactor);
            ASSERT_TRUE(runUntilRequests(1));
            const auto requests = demo().requests();
            ASSERT_EQ(requests.size(), 1u);
            const auto& request = requests.front();
            EXPECT_EQ(request.method, c.method);
            EXPECT_EQ(request.path, c.path);
            Query query = request.queryItems;
            if (query.count("appierid")) {
                query.find("appierid")->second = "*";
            }
            EXPECT_EQ(query, c.query);
            if (c.body) {
                EXPECT_EQ(boost::json::parse(request.body), boost::json::parse(*c.body));
            } else {
                EXPECT_EQ(request.body, "");
            }
            EXPECT_EQ(request.header("Authorization"), token);
        }
    }
}

// What reaches the page of each answer, and what is stored: rating answers only with code 0, the
// my-list check stores "add" with code 0, list probes count whether they decode or not.
TEST_F(PlayerDetailRequestsTest, WhatEachAnswerDoesOnThePage) {
    const std::string refused = R"({"status":{"code":5,"message_client":"No","message_server":""}})";
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    struct Case {
        const char* name;
        std::function<void(PlayerDetailInteractor&)> send;
        const char* method;
        const char* path;
        Response answer;
        std::vector<std::string> calls;
        std::optional<std::string> bookmarked;
        // The tab strip's progress after the answer.
        PlayerDetailTabs tabs = {};
    };
    const std::vector<Case> cases = {
        {"a rating read",
         [](auto& p) { p.getRate(4, "episode"); },
         "GET",
         "/api/v1/like",
         Response::jsonText(R"({"data":[{"status":"LIKE"},{"status":"DISLIKE"}],)" + ok + "}"),
         {"rating LIKE"},
         ""},
        {"a rating read refused",
         [](auto& p) { p.getRate(4, "episode"); },
         "GET",
         "/api/v1/like",
         Response::jsonText(refused),
         {},
         ""},
        {"a rating stored",
         [](auto& p) { p.rate(4, "episode", "LIKE"); },
         "POST",
         "/api/v1/like",
         Response::jsonText(R"({"data":[{"status":"LIKE"}],)" + ok + "}"),
         {"rating LIKE"},
         ""},
        {"a rating refused keeps the rating",
         [](auto& p) { p.rate(4, "episode", "INDIFFERENT"); },
         "POST",
         "/api/v1/like",
         Response::jsonText(refused),
         {},
         ""},
        {"a rating without messages",
         [](auto& p) { p.rate(4, "episode", "LIKE"); },
         "POST",
         "/api/v1/like",
         Response::jsonText(R"({"status":{"code":0}})"),
         {},
         ""},
        {"in my list",
         [](auto& p) { p.getBookmarkPageBy(4, "episode"); },
         "GET",
         "/api/v1/bookmark/4/episode",
         Response::jsonText(R"({"data":{"content_id":4},)" + ok + "}"),
         {"in my list"},
         "add"},
        {"not in my list",
         [](auto& p) { p.getBookmarkPageBy(4, "episode"); },
         "GET",
         "/api/v1/bookmark/4/episode",
         Response::jsonText(refused),
         {},
         ""},
        {"the check without status",
         [](auto& p) { p.getBookmarkPageBy(4, "episode"); },
         "GET",
         "/api/v1/bookmark/4/episode",
         Response::jsonText(R"({"data":{}})"),
         {},
         ""},
        {"added",
         [](auto& p) { p.addBookmarkPage(4, "episode"); },
         "POST",
         "/api/v1/bookmark",
         Response::statusBlock(200, 0, "", ""),
         {"in my list"},
         "add"},
        {"adding refused",
         [](auto& p) { p.addBookmarkPage(4, "episode"); },
         "POST",
         "/api/v1/bookmark",
         Response::statusBlock(200, 13, "Sign in", ""),
         {},
         ""},
        {"removed",
         [](auto& p) { p.removeBookmarkPage(4, "episode"); },
         "DELETE",
         "/api/v1/bookmark",
         Response::statusBlock(200, 0, "", ""),
         {"not in my list"},
         "remove"},
        {"removal over an HTML error",
         [](auto& p) { p.removeBookmarkPage(4, "episode"); },
         "DELETE",
         "/api/v1/bookmark",
         Response::text("<html>busy</html>", 500, "text/html"),
         {},
         ""},
        {"a programme, whatever its status",
         [](auto& p) { p.fetchProgramDetail(7); },
         "GET",
         "/api/v1/program/7/detail",
         Response::jsonText(refused),
         {"tabs 0 1 2 selected 0"},
         "",
         {3, false, false, false}},
        {"related, whatever its status",
         [](auto& p) { p.getRelated(7, 1, 10); },
         "GET",
         "/api/v1/related",
         Response::jsonText(refused),
         {"related"},
         ""},
        {"an episode probe",
         [](auto& p) { p.getEpisodeList(7, 1, 1, 1); },
         "GET",
         "/api/v1/program/7/episode",
         Response::jsonText(R"({"data":[{"id":1}],"meta":{},)" + ok + "}"),
         {},
         "",
         {1, false, false, false}},
        {"an extras probe without meta",
         [](auto& p) { p.getExtrasList(7, 1, 1); },
         "GET",
         "/api/v1/program/7/extra",
         Response::jsonText(R"({"data":[],)" + ok + "}"),
         {},
         "",
         {1, false, true, false}},
        {"a clip probe cut off",
         [](auto& p) { p.getClipList(7, 1, 1); },
         "GET",
         "/api/v1/program/7/clip",
         Response::jsonText(R"({"data":[],"meta":{},)" + ok + "}").withFault(Fault::reset),
         {},
         "",
         {1, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        demo().clearRoutes();
        wire();
        Defaults::set(DefaultsKeys::isBookmarked, std::string());
        demo().addRoute(c.method, c.path, c.answer);
        c.send(*interactor);
        // The answer and all it leads to are in, whether or not the page hears of it.
        ASSERT_TRUE(drainAfterRequests(1));
        EXPECT_EQ(page->calls, c.calls);
        EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), c.bookmarked);
        EXPECT_EQ(presenter->state().tabs, c.tabs);
    }
}

// With the service out of reach the list probes still count (their tabs hidden); nothing else
// reaches the page or the store.
TEST_F(PlayerDetailRequestsTest, AClosedPortCountsTheProbesAndChangesNothingElse) {
    boost::json::array connectTo{":443:127.0.0.1:" + std::to_string(closedPort())};
    platform::Bundle::setMain(platform::Bundle::main().withSetting("httpConnectTo", std::move(connectTo)));
    Defaults::set(DefaultsKeys::isBookmarked, std::string("remove"));
    Defaults::set(DefaultsKeys::isProgramRated, std::string("LIKE"));

    interactor->getRate(4, "episode");
    interactor->rate(4, "episode", "INDIFFERENT");
    interactor->getBookmarkPageBy(4, "episode");
    interactor->addBookmarkPage(4, "episode");
    interactor->fetchProgramDetail(7);
    interactor->getRelated(7, 1, 10);
    interactor->getEpisodeList(7, 1, 1, 1);
    interactor->getExtrasList(7, 1, 1);
    interactor->getClipList(7, 1, 1);
    ASSERT_TRUE(loop().runUntil([&] { return page->calls.size() == 1; }, support::kWaitTimeoutSeconds));
    drain();

    EXPECT_EQ(page->calls, (std::vector<std::string>{"tabs selected 0"}));
    EXPECT_EQ(presenter->state().tabs, (PlayerDetailTabs{3, true, true, true}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "remove");
    EXPECT_EQ(Defaults::get(DefaultsKeys::isProgramRated), "LIKE");
}

// Answers that arrive once the page has gone are dropped, the stored state with them.
TEST_F(PlayerDetailRequestsTest, AnswersAfterThePageHasGoneAreDropped) {
    demo().addRoute("POST", "/api/v1/bookmark", Response::statusBlock(200, 0, "", ""));
    demo().addRoute("GET", "/api/v1/program/7/clip", Response::statusBlock(200, 0, "", ""));
    Defaults::set(DefaultsKeys::isBookmarked, std::string("remove"));
    interactor->addBookmarkPage(4, "episode");
    interactor->getClipList(7, 1, 1);
    page.reset();
    ASSERT_TRUE(runUntilRequests(2));
    drain();
    EXPECT_EQ(Defaults::get(DefaultsKeys::isBookmarked), "remove");
}

} // namespace
} // namespace orvo
