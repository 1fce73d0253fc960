#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "PlayerDetailFakes.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Response;

// The requests the page sends when it opens, by what its opener gave, in order.
TEST(PlayerDetailOpeningTest, ThePageAsksForTheDetailThenTheLinkByContentType) {
    struct Case {
        std::optional<std::string> type;
        std::int64_t id;
        std::vector<std::int64_t> episodes;
        std::vector<std::string> asked;
    };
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
        input.contentType = c.type.value_or("");
        auto page = ModuleBuilder::createPlayerDetailModule(std::move(input));
        auto interactor = std::make_shared<testing::FakePlayerDetailInteractor>();
        page->presenter->interactor = interactor;
        page->loadViewIfNeeded();
        EXPECT_EQ(interactor->episodesAsked, c.episodes);
        // The programme, its related programmes, the item's rating and my-list state go first.
        const std::string item = std::to_string(c.id) + " " + c.type.value_or("");
        std::vector<std::string> asked = {"programme 0", "related 0 1 10", "get rate " + item,
                                          "bookmark " + item};
        asked.insert(asked.end(), c.asked.begin(), c.asked.end());
        EXPECT_EQ(interactor->asked, asked);
    }
}

class PlayerDetailPlaybackTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
    }
    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        support::resetUIKit();
        AppServiceFixture::TearDown();
    }

    std::shared_ptr<PlayerDetailViewController> open(PlayerDetailInput input) {
        auto page = ModuleBuilder::createPlayerDetailModule(std::move(input));
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        return page;
    }

    bool playing(const PlayerDetailViewController& page) {
        return loop().runUntil([&] { return page.FPlayerVC->videoPlayer()->rate() > 0; },
                               support::kWaitTimeoutSeconds);
    }

    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(PlayerDetailPlaybackTest, AnArrivingLinkPlaysOnDemandWhateverItsStatus) {
    demo().addRoute("GET", "/api/v1/clip/6/url",
                    Response::jsonText(R"({"data":{"id":61,"content_type":"clip","url":)"
                                       R"("https://stream.orvo.example/media/vod/3/6/1000/index.m3u8"},)"
                                       R"("status":{"code":3,"message_client":"x","message_server":""}})"));
    demo().addRoute("GET", "/api/v1/clip/6", Response::statusBlock(200, 0, "", ""));
    PlayerDetailInput input;
    input.id = 6;
    input.contentType = "clip";
    input.clusterName = "east";
    auto page = open(input);

    ASSERT_TRUE(playing(*page));
    EXPECT_EQ(page->FPlayerVC->state().kind, NPlayerType::vod);
    EXPECT_EQ(page->presenter->state().playingKind, PlayerDetailKind::clip);
    EXPECT_EQ(page->presenter->state().itemId, 61);
    ASSERT_TRUE(page->FPlayerVC->state().link);
    EXPECT_EQ(page->FPlayerVC->state().link->data->contentType, "clip");
}

TEST_F(PlayerDetailPlaybackTest, AnItemWithIdZeroPlaysItsPageAddressOnlyOverTheWeb) {
    for (const auto& address : {std::string("file:///etc/passwd"),
                                std::string("https://stream.orvo.example/media/vod/3/6/1000/index.m3u8")}) {
        SCOPED_TRACE(address);
        PlayerDetailInput input;
        input.id = 0;
        input.contentType = "extra";
        input.urlString = address;
        demo().addRoute("GET", "/api/v1/extra/0", Response::statusBlock(200, 0, "", ""));
        auto page = open(input);
        if (address.rfind("https", 0) == 0) {
            EXPECT_TRUE(playing(*page));
        } else {
            drain();
            EXPECT_EQ(page->FPlayerVC->videoPlayer()->currentItem(), nullptr);
        }
        for (const auto& request : demo().requests()) {
            EXPECT_EQ(request.path.find("/url"), std::string::npos) << request.path;
        }
    }
}

} // namespace
} // namespace orvo
