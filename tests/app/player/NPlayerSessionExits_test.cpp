/*
 * Embeds a player in a host page inside a navigation stack and a tab bar, then checks when its
 * session ends and what reaches the history endpoint of the demo service. The fixture builds
 * window, tabs, stack and page before each test; start() brings an episode to 0:40, the test
 * leaves or covers the page, and historyPosts() reads back what the service received. The service
 * records requests across a whole test, so they are cleared just before the step whose posts are
 * checked. Posts and callbacks arrive through the run loop, hence the drain() after each such
 * step.
 */
#include "NPlayerFixture.hpp"

#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A page that embeds the player as the hosts do, and leaves by a pop when the player's back is
// tapped.
class PlayerHostPage : public platform::UIViewController, public NPlayerViewControllerDelegate {
public:
    explicit PlayerHostPage(std::shared_ptr<NPlayerViewController> player)
        : platform::UIViewController("PlayerHostPage"), player_(std::move(player)) {
        registerPlainScreenNib(nibName());
    }

    // Child containment goes in a fixed order: addChild, then the child's view into this one, then
    // didMove. embed() comes before this method first asks for the player's view, so the opening
    // input is handed over by then.
    void viewDidLoad() override {
        platform::UIViewController::viewDidLoad();
        addChild(player_);
        player_->embed(this, {.kind = NPlayerType::vod});
        player_->view()->setFrame({0, 0, view()->bounds().size.width, 260});
        view()->addSubview(player_->view());
        player_->didMove(this);
    }

    // The page pops whatever is on top of its stack, which is itself when the player's back is
    // tapped. Outside a navigation stack there is nothing to pop and the tap does nothing.
    void playerDidTapBack() override {
        if (auto* navigation = navigationController()) {
            navigation->popViewController(true);
        }
    }
    void playerDidTapFullscreen() override {}
    void playerDidTapNext() override {}
    void playerDidTapPrev() override {}

private:
    // Shared with the fixture, so a test can still question the player after the page has been
    // popped.
    std::shared_ptr<NPlayerViewController> player_;
};

// The player on a page pushed in the first of two tabs, playing an episode at 0:40: each way the
// page's item is left ends its session once and posts that position.
class NPlayerSessionExitsTest : public NPlayerFixture {
protected:
    void SetUp() override {
        NPlayerFixture::SetUp();
        navigation = std::make_shared<platform::UINavigationController>(
            std::make_shared<platform::UIViewController>());
        tabs = std::make_shared<platform::UITabBarController>();
        tabs->setViewControllers({navigation, std::make_shared<platform::UIViewController>()}, false);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        page = std::make_shared<PlayerHostPage>(player);
        navigation->pushViewController(page, false);
        // The push is committed and its pending work run here, so that a test starts with the page
        // already in place.
        platform::CATransaction::flush();
        drain();
    }

    // This class drops its own references before the base fixture tears down; the player and the
    // window are inherited and left to it.
    void TearDown() override {
        page.reset();
        navigation.reset();
        tabs.reset();
        NPlayerFixture::TearDown();
    }

    // An episode (id 42) playing from 0:05, moved on to 0:40.
    bool start() {
        player->playLink(streamLink(vodStream()), NPlayerType::vod, std::string());
        if (!playsAt(5)) {
            return false;
        }
        // The opening seek to 0:05 has landed by now, so it cannot arrive late and override this
        // one.
        player->videoPlayer()->seek(platform::CMTime::make(40, 1));
        return playsAt(40);
    }

    // All three conditions must hold in the same turn of the loop: an item is set, it is running,
    // and it stands at exactly `position`. A timeout gives false.
    bool playsAt(double position) {
        return loop().runUntil(
            [&] {
                return player->videoPlayer()->currentItem() && player->videoPlayer()->rate() > 0 &&
                       seconds() == position;
            },
            support::kWaitTimeoutSeconds);
    }

    // Gives the parsed bodies of the history requests recorded since the last clearRequests(), in
    // the order recorded. A body that is not JSON throws and fails the test.
    std::vector<boost::json::value> historyPosts() {
        std::vector<boost::json::value> posts;
        for (const auto& request : demo().requests()) {
            if (request.path == "/api/v1/history") {
                posts.push_back(boost::json::parse(request.body));
            }
        }
        return posts;
    }

    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UITabBarController> tabs;
    std::shared_ptr<PlayerHostPage> page;
};

// Compared as parsed JSON, so the order of the keys and the spacing of the body do not matter.
const boost::json::value kPostedAt40 = boost::json::parse(R"({"id":42,"type":"episode","last_duration":40})");

TEST_F(NPlayerSessionExitsTest, EveryWayOutEndsTheSessionOnceAndPostsItsPosition) {
    struct Exit {
        const char* name;
        std::function<void()> leave;
    };
    const Exit exits[] = {
        {"the player's back", [&] { player->backPlayerAction(); }},
        {"the navigation's back", [&] { navigation->popViewController(true); }},
        {"the navigation back to its root", [&] { navigation->popToRootViewController(false); }},
        {"a tab switch", [&] { tabs->setSelectedIndex(1); }},
        {"a page pushed over it",
         [&] { navigation->pushViewController(std::make_shared<platform::UIViewController>(), false); }},
        {"another item", [&] { player->playLink(streamLink(vodStream(), 0, 43), NPlayerType::vod, {}); }},
        {"the host waiting for its next item", [&] { player->waitForItem(); }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.name);
        // Undoes the previous exit. The page may have been popped, or may lie under a pushed one;
        // cutting the stack to its root and pushing the page again covers both.
        tabs->setSelectedIndex(0);
        if (navigation->topViewController() != page.get()) {
            navigation->popToRootViewController(false);
            navigation->pushViewController(page, false);
        }
        drain();
        ASSERT_TRUE(start());
        demo().clearRequests();

        exit.leave();
        drain();
        // Playing another item is the one exit that leaves a link behind, that of item 43. Ending
        // the session again there would end item 43's session, not repeat the exit of 42, so the
        // second call below is left out for it.
        const bool anotherItem = exit.name == std::string("another item");
        EXPECT_EQ(player->state().link ? player->state().link->data->id : std::nullopt,
                  anotherItem ? std::optional<std::int64_t>(43) : std::nullopt);
        if (!anotherItem) {
            // Leaving again (the host's own exit after the player's) posts nothing more.
            player->endPlaybackSession();
            drain();
        }
        const auto posts = historyPosts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0], kPostedAt40);
    }
}

// Away for a while (another tab, a page over it), the item plays again from the position posted
// when the page is back, and its next session posts again.
TEST_F(NPlayerSessionExitsTest, AnItemLeftForAWhilePlaysAgainFromItsPostedPosition) {
    // Each pair holds the way out and the way back.
    const std::function<void()> aways[][2] = {
        {[&] { tabs->setSelectedIndex(1); }, [&] { tabs->setSelectedIndex(0); }},
        {[&] { navigation->pushViewController(std::make_shared<platform::UIViewController>(), false); },
         [&] { navigation->popViewController(false); }},
    };
    for (const auto& away : aways) {
        ASSERT_TRUE(start());
        away[0]();
        drain();
        EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
        // Drops the post made by leaving, so the empty list further down shows that coming back
        // posts nothing itself.
        demo().clearRequests();

        away[1]();
        // 0:40 and not 0:05: the link kept on leaving has the posted position as its watch
        // position, and the first start seeks there.
        ASSERT_TRUE(playsAt(40)) << seconds();
        EXPECT_TRUE(historyPosts().empty());
        player->endPlaybackSession();
        drain();
        EXPECT_EQ(historyPosts(), std::vector<boost::json::value>{kPostedAt40});
    }
}

// Something presented over the page only pauses the item: no post, and it goes on where it was.
TEST_F(NPlayerSessionExitsTest, APresentationOverThePageKeepsTheSession) {
    ASSERT_TRUE(start());
    demo().clearRequests();
    page->present(std::make_shared<platform::UIViewController>(), false);
    drain();
    // Item and link both survive, where a tab switch or a pushed page would have taken the item
    // away.
    EXPECT_TRUE(player->videoPlayer()->currentItem());
    EXPECT_TRUE(player->state().link);
    page->dismiss(false);
    drain();
    EXPECT_TRUE(historyPosts().empty());
    EXPECT_TRUE(player->videoPlayer()->currentItem());
}

} // namespace
} // namespace orvo::testing
