/*
 * Exercises the container that shows one pillar at a time (video, news, radio or UGC) as its child
 * under a bar of pills. Tests drive it through pill taps, selectPillar, the search button and
 * notifications, then read the active pillar, the attached child and the top offset of the content
 * area. Switching swaps the child but keeps the screens, so state such as the news address carries
 * over between visits and depends on the order of the switches. Games is the exception: it opens
 * an address outside the app and leaves the active pillar alone.
 */
#include "ShellFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarPillCollectionViewCell.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Radio/FennoWebViewController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

class PillarViewControllerTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        // The container is the root of a navigation stack, so a test can cover it by pushing a
        // screen and make it appear again by popping.
        pillar = ModuleBuilder::createPillarModule();
        navigation = std::make_shared<platform::UINavigationController>(pillar);
        show(navigation);
    }

    // The screen in the content area.
    platform::UIViewController* shownChild() const {
        // Looks at the first child only and gives null when there is none. Tests that must rule
        // out a leftover second child check the size of children() as well.
        return pillar->children().empty() ? nullptr : pillar->children().front().get();
    }

    std::shared_ptr<PillarViewController> pillar;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(PillarViewControllerTest, FirstAppearanceShowsTheVideoPillarWithItsFiveTabs) {
    EXPECT_EQ(pillar->activePillar(), PillarType::video);
    ASSERT_EQ(shownChild(), pillar->videoVc().get());
    // Being a child controller is not enough to be visible: the view must also have been placed in
    // the content area.
    EXPECT_EQ(pillar->videoVc()->view()->superview(), pillar->mainView.get());
    ASSERT_EQ(pillar->videoVc()->viewControllers().size(), 5u);
    EXPECT_EQ(pillar->videoVc()->selectedIndex(), 0);
    // The appearance hides the bar until the child asks for it.
    EXPECT_TRUE(pillar->isPillarHidden());
    EXPECT_TRUE(pillar->pillarView->isHidden());
}

// The pill bar and the content start below the status bar, whose backdrop covers the safe area.
TEST_F(PillarViewControllerTest, TheBarAndContentStartBelowTheStatusBar) {
    // The first appearance leaves the bar hidden, which would put the content offset at 0, so the
    // bar is shown before anything is measured.
    pillar->setPillarHidden(false);
    pillar->view()->layoutIfNeeded();
    const double statusBar = pillar->view()->safeAreaInsets().top;
    // With an inset of zero the comparisons below could not tell a bar placed under the status bar
    // from one placed below it.
    ASSERT_GT(statusBar, 0);
    // Converting to a null view gives window coordinates, so positions from different parents can
    // be compared with the status bar height.
    const platform::CGRect search = pillar->searchButton->convert(pillar->searchButton->bounds(), nullptr);
    EXPECT_GE(search.minY(), statusBar);
    EXPECT_EQ(pillar->pillarView->convert(pillar->pillarView->bounds(), nullptr).minY(), statusBar);
    // The visible pill bar takes 71 points: with a status bar of 47 the content would start at
    // 118.
    EXPECT_EQ(pillar->mainView->convert(pillar->mainView->bounds(), nullptr).minY(), statusBar + 71);
}

// Each pill shows its icon and its whole label; the selected one is marked.
TEST_F(PillarViewControllerTest, PillsShowTheirIconWholeLabelAndTheSelection) {
    pillar->setPillarHidden(false);
    pillar->selectPillar(PillarType::news);
    // Switching the pillar and selecting the cell are separate calls here, both aimed at item 1,
    // the news pill.
    pillar->pillColView->selectItem(platform::IndexPath::forItem(1, 0), false, 0);
    pillar->view()->layoutIfNeeded();
    for (int item = 0; item < 5; ++item) {
        auto* cell = dynamic_cast<PillarPillCollectionViewCell*>(
            pillar->pillColView->cellForItem(platform::IndexPath::forItem(item, 0)));
        // A collection view gives null for a cell that is not on screen, so this also requires
        // that all five pills fit without scrolling.
        ASSERT_NE(cell, nullptr) << item;
        const bool selected = item == 1;
        // The icon is looked up in a different image view for the selected pill than for the
        // others.
        EXPECT_NE((selected ? cell->pillImageActive : cell->pillImageView)->image(), nullptr) << item;
        const auto* label = cell->pillLabel.get();
        // A natural width above the width of the label would mean that the text is cut off.
        EXPECT_LE(label->sizeThatFits({0, 0}).width, label->bounds().width()) << label->text();
        const auto fill = cell->pillView->backgroundColor();
        // A missing colour and a fully transparent one both count as unmarked, and exactly the
        // selected pill must have a visible fill.
        EXPECT_EQ(fill && fill->alpha() > 0, selected) << item;
    }
}

TEST_F(PillarViewControllerTest, PillsKeepTheirSizeForEachScreenWidth) {
    struct Case {
        double screenWidth, pillWidth;
    };
    // The pill width does not simply grow with the screen: 414 gives 68 and 428 gives 70, but 1024
    // is back at 60.
    const Case cases[] = {{320, 60}, {375, 60}, {390, 60}, {414, 68}, {428, 70}, {1024, 60}};
    for (const auto& c : cases) {
        const auto size = PillarViewController::pillSize(ScreenSizeUtil::widthClass(c.screenWidth));
        EXPECT_EQ(size.width, c.pillWidth) << c.screenWidth;
        EXPECT_EQ(size.height, 21) << c.screenWidth;
    }
    pillar->view();
    ASSERT_TRUE(pillar->pillColView);
    const auto shown = pillar->sizeForItem(*pillar->pillColView.get(), {0, 0});
    ASSERT_TRUE(shown);
    // Called without an argument, widthClass() stands for the current screen, so the expected
    // width holds on whatever screen the fixture uses.
    EXPECT_EQ(shown->width, PillarViewController::pillSize(ScreenSizeUtil::widthClass()).width);
}

// The offset is a sum: 71 for a visible pill bar plus 35 for a published upload while nothing is
// playing. Published with the bar shown gives 106, with the bar hidden 35; playing drops the 35
// and leaves 71 or 0.
TEST_F(PillarViewControllerTest, TopOffsetFollowsTheBarAndAPublishedUpload) {
    struct Case {
        bool published;
        bool playing;
        bool hidden;
        double top;
    };
    const Case cases[] = {
        {false, false, false, 71}, {false, false, true, 0}, {true, false, false, 106},
        {true, false, true, 35},   {true, true, false, 71}, {true, true, true, 0},
    };
    for (const auto& c : cases) {
        // Rows share one container, so the upload is cleared first and set again only where the
        // row asks for it.
        pillar->statusVideo.reset();
        if (c.published) {
            pillar->statusVideo = UploadStatusVideo{1, "ready", "v1"};
        }
        pillar->isPlaying = c.playing;
        // Storing the value it already has still moves the content area.
        pillar->setPillarHidden(!c.hidden);
        pillar->setPillarHidden(c.hidden);
        pillar->setPillarHidden(c.hidden);
        EXPECT_EQ(pillar->mainViewTopConstraint->constant(), c.top) << c.published << c.playing << c.hidden;
        EXPECT_EQ(pillar->pillarView->isHidden(), c.hidden);
    }
}

TEST_F(PillarViewControllerTest, PillsSwitchTheChildAndKeepEachScreen) {
    // Calls the collection view's delegate method directly, as a tap on the pill would. Items 1, 2
    // and 3 stand for news, radio and UGC.
    pillar->didSelectItem(*pillar->pillColView.get(), platform::IndexPath::forItem(1, 0));
    EXPECT_EQ(pillar->activePillar(), PillarType::news);
    EXPECT_EQ(shownChild(), pillar->newsVc().get());
    EXPECT_TRUE(pillar->newsVc()->isTrending);

    pillar->didSelectItem(*pillar->pillColView.get(), platform::IndexPath::forItem(2, 0));
    EXPECT_EQ(shownChild(), pillar->radioVc().get());
    EXPECT_EQ(pillar->radioVc()->opening().urlLink, radioWebBase());

    pillar->didSelectItem(*pillar->pillColView.get(), platform::IndexPath::forItem(3, 0));
    EXPECT_EQ(shownChild(), pillar->ugcVc().get());
    // Leaving the radio pillar reloads its page.
    EXPECT_EQ(pillar->radioVc()->loadedURL(), radioWebBase() + "?platform=ios&player=native");
    EXPECT_EQ(pillar->ugcVc()->viewControllers().size(), 5u);

    // An index past the pills selects the video pillar.
    auto video = pillar->videoVc();
    pillar->didSelectItem(*pillar->pillColView.get(), platform::IndexPath::forItem(7, 0));
    // The pointer was taken before the switch, so equality shows that the existing video screen
    // came back and was not rebuilt.
    EXPECT_EQ(shownChild(), video.get());
    // After four switches a single child remains, so each earlier screen was detached on the way.
    EXPECT_EQ(pillar->children().size(), 1u);
}

TEST_F(PillarViewControllerTest, GamesOpensOutsideTheAppAndKeepsThePillar) {
    // Starts from news and not from the default video pillar, so a fall back to the default would
    // be noticed.
    pillar->selectPillar(PillarType::news);
    pillar->didSelectItem(*pillar->pillColView.get(), platform::IndexPath::forItem(4, 0));

    EXPECT_EQ(pillar->activePillar(), PillarType::news);
    EXPECT_EQ(shownChild(), pillar->newsVc().get());
    ASSERT_EQ(platform::UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(platform::UIApplication::shared().openedURLs().front().url, gamesWebUrl());
}

TEST_F(PillarViewControllerTest, NewsNotificationOpensTheLinkOrTheNewsHome) {
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(kUpdateChangePilarToNews,
                platform::UserInfo{{"link", std::string("https://news.example/a")}});
    EXPECT_EQ(pillar->activePillar(), PillarType::news);
    // The highlighted pill must follow the notification too; 1 is the index of the news pill.
    EXPECT_EQ(pillar->selectedCollection(), 1);
    EXPECT_EQ(pillar->newsVc()->urlLink, "https://news.example/a");
    EXPECT_FALSE(pillar->newsVc()->isTrending);
    EXPECT_TRUE(pillar->newsVc()->isFromActionClick);

    // Leaving the news page sets its address back to the news home; without user info the page
    // keeps that address.
    pillar->selectPillar(PillarType::video);
    // Builds the expected address from the same stored tokens, reading an absent token as an empty
    // string.
    const std::string home = NewsWebPage::newsHomeAddress(Defaults::get(DefaultsKeys::tokenNews).value_or(""),
                                                          Defaults::get(DefaultsKeys::token).value_or(""));
    EXPECT_EQ(pillar->newsVc()->urlLink, home);
    center.post(kUpdateChangePilarToNews);
    EXPECT_EQ(pillar->activePillar(), PillarType::news);
    EXPECT_EQ(pillar->newsVc()->urlLink, home);

    // The word "home" is treated as a request for the news home and not as an address: isTrending
    // turns on and urlLink keeps the home address.
    center.post(kUpdateChangePilarToNews, platform::UserInfo{{"link", std::string("home")}});
    EXPECT_TRUE(pillar->newsVc()->isTrending);
    EXPECT_EQ(pillar->newsVc()->urlLink, home);
}

TEST_F(PillarViewControllerTest, SearchOpensThePillarsOwnSearch) {
    // Counts the requests for a games search. The four pillars below each answer the search button
    // in their own way, so the count must still be 0 at the end.
    int gamesSearches = 0;
    auto observer = platform::NotificationCenter::defaultCenter().addObserver(
        kOpenSearchGames, [&](const platform::Notification&) { ++gamesSearches; });

    pillar->searchButtonTapped();
    // The search screen is pushed onto the stack of the selected tab inside the video pillar, not
    // onto the navigation controller around the container.
    auto* homeStack =
        dynamic_cast<platform::UINavigationController*>(pillar->videoVc()->selectedViewController());
    ASSERT_NE(homeStack, nullptr);
    auto* search = dynamic_cast<ExploreSearchViewController*>(homeStack->topViewController());
    ASSERT_NE(search, nullptr);
    // The genre is optional, so this comparison also fails when it is unset.
    EXPECT_EQ(search->genreId, 0);

    pillar->selectPillar(PillarType::news);
    pillar->searchButtonTapped();
    // Only parts of the address are matched, so whatever else it carries does not affect the test.
    EXPECT_NE(pillar->newsVc()->urlLink.find("/news/search_v2?platform=ios"), std::string::npos);
    EXPECT_NE(pillar->newsVc()->urlLink.find("&section=search"), std::string::npos);

    pillar->selectPillar(PillarType::radio);
    pillar->searchButtonTapped();
    EXPECT_EQ(pillar->radioVc()->loadedURL(), radioWebBase() + "/search?platform=ios&player=native");

    pillar->selectPillar(PillarType::ugc);
    pillar->searchButtonTapped();
    // UGC has its search as a tab, so the button selects index 3 and pushes nothing.
    EXPECT_EQ(pillar->ugcVc()->selectedIndex(), 3);
    EXPECT_EQ(gamesSearches, 0);
}

TEST_F(PillarViewControllerTest, ReturningFromAPushedScreenReattachesTheActivePillar) {
    pillar->selectPillar(PillarType::news);
    // The bar is shown on purpose, so finding it hidden at the end proves that the reappearance
    // hid it again.
    pillar->setPillarHidden(false);
    navigation->pushViewController(ModuleBuilder::createLoginNewModule(), false);
    navigation->popViewController(false);

    EXPECT_EQ(shownChild(), pillar->newsVc().get());
    // Attaching the pillar again must not leave it in the list twice.
    EXPECT_EQ(pillar->children().size(), 1u);
    EXPECT_TRUE(pillar->isPillarHidden());
}

TEST_F(PillarViewControllerTest, ContainerIsFreedWithItsNavigationStack) {
    // Weak pointers let the test see the objects go without keeping them alive itself.
    std::weak_ptr<PillarViewController> gone = pillar;
    std::weak_ptr<TabBarViewController> video = pillar->videoVc();
    pillar.reset();
    navigation.reset();
    // The window shows the navigation controller, so it has to go along with the two fixture
    // pointers. Any other strong reference, such as a child or a callback that owns the container,
    // would keep it alive and fail the checks.
    window.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(video.expired());
}

} // namespace
} // namespace orvo
