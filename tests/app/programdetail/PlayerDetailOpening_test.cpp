/*
 * Checks what a player detail page asks for when it opens, and when its embedded player starts.
 * The opening test puts a fake interactor behind a real page and compares the exact sequence of
 * requests for several content types. The playback tests keep the real interactor, answer its
 * requests from a script and show the page in a window, so that a link can travel through to a
 * running player. They run on a virtual clock and wait on the player's state.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/ScriptedAppFixture.hpp"
#include "support/ScriptedMedia.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// The same path ends the stream addresses in the tests below, so the two have to change together.
const std::string kStream = "/media/vod/3/6/1000/index.m3u8";

// Pages made in a fresh UI layer and sandbox: what they keep in the defaults stays the test's.
class PlayerDetailOpeningTest : public support::UIKitFixture {};

// The requests the page sends when it opens, by what its opener gave, in order.
TEST_F(PlayerDetailOpeningTest, ThePageAsksForTheDetailThenTheLinkByContentType) {
    struct Case {
        std::optional<std::string> type;
        std::int64_t id;
        std::vector<std::int64_t> episodes;
        std::vector<std::string> asked;
    };
    // Three rules show in the rows. The type is matched with its case, so "Episode" brings neither
    // a detail nor a link request. An id of 0 still asks for the detail but not for a link.
    // "program" asks for a link under kind 0, the same number as an episode, and for no detail.
    const std::vector<Case> cases = {
        {"episode", 42, {42}, {"link 0 42"}},
        {"extra", 5, {}, {"extra 5", "link 1 5"}},
        {"clip", 6, {}, {"clip 6", "link 2 6"}},
        {"program", 7, {}, {"link 0 7"}},
        {"episode", 0, {0}, {}},
        {"Episode", 9, {}, {}},
        {std::nullopt, 9, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.value_or("none") + " " + std::to_string(c.id));
        PlayerDetailInput input;
        input.id = c.id;
        // A missing type becomes an empty string, so its expected lines below end in a space: "get
        // rate 9 ".
        input.contentType = c.type.value_or("");
        auto page = ModuleBuilder::createPlayerDetailModule(std::move(input));
        auto interactor = std::make_shared<testing::FakePlayerDetailInteractor>();
        // Has to be swapped in before the view loads, because loading is what sends the requests.
        page->presenter->interactor = interactor;
        page->loadViewIfNeeded();
        EXPECT_EQ(interactor->episodesAsked, c.episodes);
        // The programme, its related programmes, the item's rating and my-list state go first.
        const std::string item = std::to_string(c.id) + " " + c.type.value_or("");
        std::vector<std::string> asked = {"programme 0", "related 0 1 10", "get rate " + item,
                                          "bookmark " + item};
        // The common requests come first and the row's own after them, and the comparison covers
        // their order. Episode requests sit in a vector of their own, so their position isn't
        // checked.
        asked.insert(asked.end(), c.asked.begin(), c.asked.end());
        EXPECT_EQ(interactor->asked, asked);
    }
}

// The page's requests answered by a script; the stream is the demo service's made-up one.
class PlayerDetailPlaybackTest : public support::ScriptedAppFixture {
protected:
    // The base fixture is set up first, since the later steps work on its loop and service. The
    // stream is scripted here, before a test can open a page.
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
        support::scriptDemoMedia(service(), kStream);
        service().get("/api/v1/get-ads-duration", ScriptedAnswer::fixtureBody("player/ads-duration.json"));
    }
    // What the page asks for besides the item and its link: the programme (none here), its related
    // programmes and list probes, the item's rating and my-list state, each refused.
    void refuseThePagesOtherRequests(std::int64_t id, const std::string& type) {
        // Code 5 stands in the status block of an HTTP 200, so these requests are answered, just
        // without data.
        const auto refused = ScriptedAnswer::statusBlock(200, 5, "", "");
        service().get("/api/v1/program/0/detail", refused);
        service().get("/api/v1/related?by=program&id=0", refused);
        service().get("/api/v1/like?id=" + std::to_string(id) + "&type=" + type, refused);
        service().get("/api/v1/bookmark/" + std::to_string(id) + "/" + type, refused);
        for (const char* probe :
             {"episode?length=1&page=1&season=1", "extra?length=1&page=1", "clip?length=1&page=1"}) {
            service().get(std::string("/api/v1/program/0/") + probe, refused);
        }
    }
    static std::string withDevice(const std::string& path) {
        return path + "?appierid=" + deviceIdentifier();
    }
    // Undoes the setup in reverse: the page is detached and the window released before the UI
    // layer is reset and the base fixture goes. A test that stopped before open() has no window,
    // hence the check.
    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        support::resetUIKit();
        ScriptedAppFixture::TearDown();
    }

    // The window is kept in a member so that it outlives this call. Opening a second page in one
    // test replaces it and drops the first window.
    std::shared_ptr<PlayerDetailViewController> open(PlayerDetailInput input) {
        auto page = ModuleBuilder::createPlayerDetailModule(std::move(input));
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        return page;
    }

    // Gives false when the rate is still 0 at the timeout, so callers assert on the result.
    bool playing(const PlayerDetailViewController& page) {
        return loop().runUntil([&] { return page.FPlayerVC->videoPlayer()->rate() > 0; },
                               support::kWaitTimeoutSeconds);
    }

    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(PlayerDetailPlaybackTest, AnArrivingLinkPlaysOnDemandWhateverItsStatus) {
    service().get(
        withDevice("/api/v1/clip/6/url"),
        ScriptedAnswer::jsonText(R"({"data":{"id":61,"content_type":"clip","url":)"
                                 R"("https://stream.orvo.example/media/vod/3/6/1000/index.m3u8"},)"
                                 R"("status":{"code":3,"message_client":"x","message_server":""}})"));
    // A status without data is not a valid clip detail, so playback here has to come from the link
    // alone.
    service().get(withDevice("/api/v1/clip/6"), ScriptedAnswer::statusBlock(200, 0, "", ""));
    refuseThePagesOtherRequests(6, "clip");
    // The item playing is kept in the viewer's history, from its start.
    service().post("/api/v1/history", R"({"id":61,"last_duration":0,"type":"clip"})",
                   ScriptedAnswer::statusBlock(200, 0, "", ""));
    PlayerDetailInput input;
    input.id = 6;
    input.contentType = "clip";
    input.clusterName = "east";
    auto page = open(input);

    ASSERT_TRUE(playing(*page));
    EXPECT_EQ(page->FPlayerVC->state().kind, NPlayerType::vod);
    EXPECT_EQ(page->presenter->state().playingKind, PlayerDetailKind::clip);
    // The link's own id, 61, takes the place of the 6 the page was opened with, and the history
    // request above is keyed by it as well.
    EXPECT_EQ(page->presenter->state().itemId, 61);
    ASSERT_TRUE(page->FPlayerVC->state().link);
    EXPECT_EQ(page->FPlayerVC->state().link->data->contentType, "clip");
}

TEST_F(PlayerDetailPlaybackTest, AnItemWithIdZeroPlaysItsPageAddressOnlyOverTheWeb) {
    // Both addresses are given to a page with the id 0; the file address must be ignored and the
    // https one played.
    for (const auto& address : {std::string("file:///etc/passwd"),
                                std::string("https://stream.orvo.example/media/vod/3/6/1000/index.m3u8")}) {
        SCOPED_TRACE(address);
        PlayerDetailInput input;
        input.id = 0;
        input.contentType = "extra";
        input.urlString = address;
        refuseThePagesOtherRequests(0, "extra");
        service().get(withDevice("/api/v1/extra/0"), ScriptedAnswer::statusBlock(200, 0, "", ""));
        auto page = open(input);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (address.rfind("https", 0) == 0) {
            EXPECT_TRUE(playing(*page));
        } else {
            // There is no playback to wait for, so the loop is drained before checking that the
            // player was given no item.
            drain();
            EXPECT_EQ(page->FPlayerVC->videoPlayer()->currentItem(), nullptr);
        }
        // With an id of 0 no link may be requested, whichever address was given, so no request may
        // contain "/url".
        for (const auto& request : service().requests()) {
            EXPECT_EQ(request.url.find("/url"), std::string::npos) << request.url;
        }
    }
}

} // namespace
} // namespace orvo
