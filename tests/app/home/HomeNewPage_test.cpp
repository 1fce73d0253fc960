/*
 * Runs the whole home page in a window, with its view controller, presenter, list adapter and
 * section controllers, against scripted service answers. The fixture scripts the answers, builds
 * the page and makes it visible, after which content arrives as the tests drain the event loop.
 * Tests therefore wait for a condition before they look at sections, cells or requests. They cover
 * the order of the sections, the list's place between the bars, the sticky banner's height, the
 * story strip, and what a tapped card opens.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/HomeNew/CommonHelper.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeSectionEntities.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpEntity.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpSectionController.hpp"
#include "Classes/UI/Home/Lineup/CellSticky.hpp"
#include "Classes/UI/Home/Lineup/CellStickySectionController.hpp"
#include "Classes/UI/Home/Lineup/LineupColCell.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/LiveLineupSectionController.hpp"
#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"

#include "HomePageRequests.hpp"
#include "support/ScriptedAppFixture.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace orvo {
namespace {

using PortraitSection = LineupSectionController<PortraitFamily>;
using support::ScriptedAnswer;

// The home page as the tab bar shows it, its requests answered from the demo service's lineups.
class HomeNewPageTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        // The answers are scripted before the page exists, since showing it starts the requests.
        testing::scriptHomePage(service());
        home = ModuleBuilder::createHomeNewModule(false, 0, "", false);
        navigation = std::make_shared<platform::UINavigationController>(home);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Runs the pending layout now, so a test begins with a page that has been laid out once.
        platform::CATransaction::flush();
    }
    void TearDown() override {
        // The page is taken out of the window and the fixture's references are released before the
        // base class takes down what the page was running on.
        window->setRootViewController(nullptr);
        window.reset();
        navigation.reset();
        home.reset();
        ScriptedAppFixture::TearDown();
    }

    // Finds the first section controller of the given type, or null while the page has none. The
    // pointer is borrowed from the adapter, so the polling conditions look it up afresh at each
    // try.
    template <class Section> Section* section() {
        for (int s = 0; s < static_cast<int>(home->presenter->state().sections.size()); ++s) {
            if (auto* found = dynamic_cast<Section*>(home->adapter().sectionControllerForSection(s))) {
                return found;
            }
        }
        return nullptr;
    }
    PortraitSection* portraitSection() { return section<PortraitSection>(); }
    // The height of the sticky banner section's cell (section 2).
    double stickyHeight() {
        // Gives -1 while the layout has no such item, a value that matches neither the full height
        // of 60 nor the line of 1.
        const auto attributes = home->collectionView()->layoutAttributesForItem({2, 0});
        return attributes ? attributes->frame().size.height : -1;
    }

    std::shared_ptr<HomeNewViewController> home;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(HomeNewPageTest, TheFixedSectionsComeFirstThenEachLineupFillsItsOwnRow) {
    // The null check comes first because the row does not exist until the lineups have been
    // loaded.
    ASSERT_TRUE(support::drainAfter([&] {
        auto* section = portraitSection();
        return section && section->presenter->sectionViewModels.size() >= 3;
    }));
    const auto& sections = home->presenter->state().sections;
    // Three fixed sections and at least one lineup, so the indexes 0 to 2 below are valid.
    ASSERT_GE(sections.size(), 4u);
    EXPECT_NE(dynamic_cast<const HomeHeaderCellEntity*>(sections[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const CellSliderStoryEntity*>(sections[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const CellStickyEntity*>(sections[2].get()), nullptr);
    std::vector<std::string> lineups;
    // Lineups start at index 3, behind the header, the story row and the sticky banner.
    for (std::size_t k = 3; k < sections.size(); ++k) {
        const auto* object = sections[k].get();
        lineups.push_back(dynamic_cast<const VideoPortraitCellEntity*>(object)        ? "portrait"
                          : dynamic_cast<const PortraitShortCellEntity*>(object)      ? "portrait_short"
                          : dynamic_cast<const HomeNewsTagarCellEntity*>(object)      ? "tag"
                          : dynamic_cast<const HomeNewsHorizontalCellEntity*>(object) ? "landscape_news"
                          : dynamic_cast<const LiveTVLargeCellEntity*>(object)        ? "landscape_large_ws"
                                                                                      : "other");
    }
    // The second page may already have followed, as the last section came on screen.
    lineups.resize(std::min<std::size_t>(lineups.size(), 5));
    EXPECT_EQ(lineups, (std::vector<std::string>{"landscape_large_ws", "portrait", "portrait_short", "tag",
                                                 "landscape_news"}))
        << "the first page's lineups of the families the home page shows, in order";

    auto* portrait = portraitSection();
    std::vector<std::string> titles;
    for (const auto& item : portrait->presenter->items()) {
        titles.push_back(item.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Harbour Lights", "Night Market", "The Long Road",
                                                "Harbour Lights: The Storm"}))
        << "the null entry and the unknown kind are skipped; the second page follows once the row is "
           "laid out";
    EXPECT_EQ(portrait->presenter->entity->countFilled, 2);

    std::vector<std::string> operations;
    for (const auto& request : service().requests()) {
        // The scripted service also records other traffic, such as the banner's ad request, whose
        // body is not a GraphQL one.
        if (support::ScriptedRequest::of(request).path == "/graphql") {
            const auto body = boost::json::parse(request.body).as_object();
            operations.push_back(std::string(body.at("operationName").as_string()) + " " +
                                 boost::json::serialize(body.at("variables")));
        }
    }
    ASSERT_GE(operations.size(), 2u);
    // The page must ask for its lineups before anything else, so this one is checked by position.
    EXPECT_EQ(operations[0], R"(HomePageLineups {"page":1,"page_size":5})");
    // A row's own request may come at any place after that, so it is searched for. It has no
    // page_size because TypePortraitQuery writes that number into the query itself.
    EXPECT_NE(std::find(operations.begin(), operations.end(), R"(TypePortrait {"page":1,"lineup_id":78})"),
              operations.end());
}

// In a window of its own (no pillar header above it), inside the tab bar, the list lies between the
// status bar and the bar: scrolled, the header's Exclusive is cut at the list's top instead of
// passing under the status bar, and a row's buttons at the bottom are cut above the tab bar instead
// of lying under its buttons.
TEST_F(HomeNewPageTest, InAWindowOfItsOwnTheListLiesBetweenTheStatusBarAndTheTabBar) {
    auto tabs = std::make_shared<platform::UITabBarController>();
    tabs->setViewControllers({navigation});
    // Replaces the root set by the fixture, so the same page is now shown inside a tab bar.
    window->setRootViewController(tabs);
    home->view()->setNeedsLayout(); // shown again, inside the tab bar
    platform::CATransaction::flush();
    ASSERT_TRUE(support::drainAfter([&] { return home->collectionView()->cellForItem({0, 0}) != nullptr; }));
    const double statusBar = window->safeAreaInsets().top;
    // With an inset of zero the comparison below would hold without the list keeping clear of
    // anything.
    ASSERT_GT(statusBar, 0);
    auto* list = home->collectionView();
    // Converting to a null view gives window coordinates, in which the list can be compared with
    // the status bar and the tab bar.
    const platform::CGRect shown = list->convert(list->bounds(), nullptr);
    EXPECT_EQ(shown.minY(), statusBar);
    auto& bar = tabs->tabBar();
    EXPECT_EQ(shown.maxY(), bar.convert(bar.bounds(), nullptr).minY());
    // The list's own frame ends at the bars, so there is no inset to add; one on top of that would
    // leave a gap.
    EXPECT_EQ(list->contentInset().top, 0);
    EXPECT_EQ(list->contentInset().bottom, 0);
    EXPECT_EQ(list->contentOffset().y, 0) << "the header shows whole";
    // A list scrolled away from its top stays where it was at the next layout pass.
    list->setContentOffset({0, 300});
    // Marking the view first is what makes layoutIfNeeded() run a real pass; on an unmarked view
    // it may do nothing.
    home->view()->setNeedsLayout();
    home->view()->layoutIfNeeded();
    EXPECT_EQ(list->contentOffset().y, 300);
    // Without the tab bar the list reaches down to the bottom.
    bar.setHidden(true);
    home->view()->setNeedsLayout();
    home->view()->layoutIfNeeded();
    // The list's lower edge follows the bar's visibility at the next layout and now meets the
    // window's edge.
    EXPECT_EQ(list->convert(list->bounds(), nullptr).maxY(), window->bounds().maxY());
}

TEST_F(HomeNewPageTest, ATappedCardOpensItsProgrammeThroughTheItemRouting) {
    // The programme page sends requests of its own once opened, so their answers are scripted
    // before the tap.
    testing::scriptOpenedProgramme(service(), 2801);
    ASSERT_TRUE(support::drainAfter([&] {
        auto* section = portraitSection();
        return section && section->presenter->sectionViewModels.size() >= 3;
    }));
    auto* portrait = portraitSection();
    // The tap goes straight to the section's handler with the first item, without a touch being
    // simulated.
    portrait->handleItemTap(portrait->presenter->items()[0]);
    // Gives the routing and the push time to finish before the top of the navigation stack is
    // read.
    loop().advance(1.0);
    auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->input().programId, 2801);
}

TEST_F(HomeNewPageTest, TheStickySectionTakesTheBannerOnceItHasAnAd) {
    // Waits for both the ad and the new layout, because the flag alone does not show that the
    // section has already grown.
    ASSERT_TRUE(support::drainAfter(
        [&] { return CommonHelper::shared().isHomeBannerViewReady && stickyHeight() == 60; }));
    auto* sticky = section<CellStickySectionController>();
    ASSERT_NE(sticky, nullptr);
    // The list gives a cell only for an item it currently shows, and the cast also yields null for
    // a cell of another class.
    const auto* cell = dynamic_cast<CellSticky*>(home->collectionView()->cellForItem({2, 0}));
    ASSERT_NE(cell, nullptr);
    // The banner view belongs to the shared helper and is placed into the cell, so its superview
    // tells which cell holds it.
    EXPECT_EQ(CommonHelper::shared().homeBannerView->superview(), cell->adsView.get());
    EXPECT_EQ(home->collectionView()->layoutAttributesForItem({2, 0})->frame().size.width,
              home->collectionView()->bounds().size.width);

    // An ad that fails later keeps the section at its full height.
    CommonHelper::shared().adViewDidFailToReceiveAdWithError(*CommonHelper::shared().homeBannerView,
                                                             {1, "gone"});
    ASSERT_TRUE(support::drainAfter([&] { return stickyHeight() == 60; }));
    bool banner = false;
    for (const auto& request : service().requests()) {
        const auto sent = support::ScriptedRequest::of(request);
        // Other requests are mixed in, so the flag makes sure that the check on the query ran at
        // least once.
        if (sent.path == "/ads/banner") {
            banner = true;
            EXPECT_NE(sent.query.find("MIDDLE_APP_IOS"), std::string::npos) << sent.query;
        }
    }
    EXPECT_TRUE(banner);
}

TEST_F(HomeNewPageTest, WithoutAnAdTheStickySectionStaysAOnePointLine) {
    // Lets the page load first, so that the section exists before its banner is replaced.
    ASSERT_TRUE(support::drainAfter([&] { return portraitSection() != nullptr; }));
    // A fresh banner whose first answer is a failure.
    CommonHelper::resetShared();
    // The new answer has to be in place before the load below, which picks it up.
    service().get(testing::kHomeMiddleBanner,
                  ScriptedAnswer::fixtureRoute("media.routes.json", "GET", "/ads/banner",
                                               R"({"iu":"/orvo-demo/no-fill"})"));
    CommonHelper::shared().loadHomeMiddleBanner(*home, home.get());
    // Waits for the end of loading and not for the ready flag, which stays false after a failure
    // and would never end the wait.
    ASSERT_TRUE(support::drainAfter([&] { return !CommonHelper::shared().homeBannerView->isLoading(); }));
    loop().advance(0.5);
    // Lays out whatever the failure may have changed, so the height read below is current.
    home->collectionView()->layoutIfNeeded();
    EXPECT_FALSE(CommonHelper::shared().isHomeBannerViewReady);
    EXPECT_EQ(stickyHeight(), 1);
}

// A story lineup other than the portrait-short row ("Behind the Scenes", lineup 32) is the story
// line-up strip of that lineup's own stories, titled with the lineup's title (the strip's request
// and stories: StoryLineUpSection_test; on screen: tests/sim/stories.script).
TEST_F(HomeNewPageTest, AStoryLineupShowsTheStoryLineUpStripOfItsOwnStories) {
    // The controller's presence shows that the lineups have arrived and the adapter has built
    // their sections.
    ASSERT_TRUE(
        support::drainAfter([&] { return section<CellSliderStoryLineUpSectionController>() != nullptr; }));
    const CellSliderStoryLineUpEntity* lineUp = nullptr;
    int index = -1;
    const auto& sections = home->presenter->state().sections;
    // Searches the presenter's entities, the data side of the strip, and keeps the index for the
    // comparison with the identifier below.
    for (std::size_t k = 0; k < sections.size(); ++k) {
        if (const auto* found = dynamic_cast<const CellSliderStoryLineUpEntity*>(sections[k].get())) {
            lineUp = found;
            index = static_cast<int>(k);
        }
    }
    ASSERT_NE(lineUp, nullptr);
    EXPECT_EQ(lineUp->id, 32);
    EXPECT_EQ(lineUp->isStoryCellAvailable, true);
    ASSERT_TRUE(lineUp->header.has_value());
    EXPECT_EQ(lineUp->header->title, "Behind the Scenes");
    // The entity's identifier equals its place in the section list, fixed sections included.
    EXPECT_EQ(index, static_cast<int>(lineUp->identifier));
    auto* strip = section<CellSliderStoryLineUpSectionController>();
    EXPECT_EQ(strip->homePageId, 32);
    // Index 5 is the three fixed sections plus the third lineup, which the first test of this file
    // lists as portrait_short.
    EXPECT_NE(dynamic_cast<const PortraitShortCellEntity*>(sections[5].get()), nullptr)
        << "the portrait-short row keeps its own section";
}

TEST_F(HomeNewPageTest, LiveCardsOpenAStartedProgrammeOrTheSheetOfOneToCome) {
    using LargeSection = LiveLineupSectionController<LiveTVLargeFamily>;
    ASSERT_TRUE(support::drainAfter([&] {
        auto* live = section<LargeSection>();
        // Three view models are awaited, which makes the second item used below available.
        return live && live->presenter->sectionViewModels.size() >= 3;
    }));
    auto* live = section<LargeSection>();
    // A copy of the items, so the tapped one stays valid even if the presenter's list changes
    // while the sheet opens.
    const auto items = live->presenter->items();
    // Pins down which programme is tapped, since the outcome depends on its starting time.
    ASSERT_EQ(items[1].title, "Harbour Concert");
    live->handleItemTap(items[1]);
    auto* sheet = dynamic_cast<LiveTVModalViewController*>(navigation->presentedViewController().get());
    ASSERT_NE(sheet, nullptr) << "the concert starts at 20:00 WIB, the clock reads 05:13";
    EXPECT_EQ(sheet->opening().item->title, "Harbour Concert");
    // With this style the page beneath stays in place and remains visible around the sheet.
    EXPECT_EQ(sheet->modalPresentationStyle(), platform::UIModalPresentationStyle::overCurrentContext);
    ASSERT_TRUE(sheet->opening().meta.has_value()) << "the lineup's own meta goes with it";
    sheet->handleCloseAction();
    // The dismissal needs time to run before the navigation controller lets go of the sheet.
    loop().advance(1.0);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

} // namespace
} // namespace orvo
