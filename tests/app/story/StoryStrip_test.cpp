/*
 * Exercises the story strip and the portrait-short row on real home and category pages, from the
 * requests they send to the order of their groups after viewing. open() builds the page in a
 * window, the page's list adapter creates the section controllers, and the helpers find those by
 * type and read titles, heights and the viewer through them. A watched group is reported by the
 * index it had when the viewer opened, then marked and moved back. The service's request log lasts
 * for a whole test and the GraphQL client keeps answers, so tests that open several pages take an
 * offset into the log or reset the client.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStory.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryProtocols.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStorySectionController.hpp"
#include "Classes/UI/Home/Lineup/PortraitShortSectionController.hpp"
#include "Classes/UI/Home/Lineup/SliderStory.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "GraphQL/GraphQLNetwork.hpp"

#include "app/home/HomePageRequests.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// The home page (or a category page) with its story strip, its requests answered from the demo
// service's fixtures.
class StoryStripTest : public support::ScriptedAppFixture {
protected:
    // The answers are in place before a test calls open(), since the page starts asking as soon as
    // it is on screen.
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        testing::scriptHomePage(service());
    }
    // Replaces the page, navigation and window of an earlier call. Tests that open more than one
    // page first take the old root controller off its window. The title is passed for a category
    // page and left empty for the home page.
    void open(bool isSubCategory = false, std::int64_t categoryId = 0) {
        home = ModuleBuilder::createHomeNewModule(isSubCategory, categoryId, isSubCategory ? "Drama" : "",
                                                  false);
        navigation = std::make_shared<platform::UINavigationController>(home);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
    }
    void TearDown() override {
        // A test that stopped before open() has no window to detach.
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        navigation.reset();
        home.reset();
        ScriptedAppFixture::TearDown();
    }

    // Looks the section up by type, because its place depends on which sections the page has
    // received. The result is null while the page has no such section. The pointer belongs to the
    // list adapter, so callers ask again after an update and do not keep it.
    CellSliderStorySectionController* storySection() {
        if (!home || !home->presenter) {
            return nullptr;
        }
        for (int s = 0; s < static_cast<int>(home->presenter->state().sections.size()); ++s) {
            if (auto* found = dynamic_cast<CellSliderStorySectionController*>(
                    home->adapter().sectionControllerForSection(s))) {
                return found;
            }
        }
        return nullptr;
    }
    // The section's presenter knows its cell as a delegate, and the strip sits inside that cell.
    // Before the list has handed a cell out, the result is null.
    SliderStory* strip() {
        auto* section = storySection();
        auto* cell = section
                         ? dynamic_cast<CellSliderStory*>(section->presenter->cellSliderStoryDelegate.get())
                         : nullptr;
        return cell ? cell->sliderStory.get() : nullptr;
    }
    double storyHeight() {
        auto* section = storySection();
        // A missing section gives -1, which cannot pass for the full height of 170 or the shrunken
        // height of 1.
        return section ? section->sizeForItem(0).height : -1;
    }
    // The story queries sent, from the `from`th request on.
    std::vector<kits::http::Request> storyRequests(std::size_t from = 0) {
        std::vector<kits::http::Request> found;
        const auto& sent = service().requests();
        for (std::size_t k = from; k < sent.size(); ++k) {
            // Home and category pages send different operations, and both count. The closing quote
            // in the pattern makes the name match as a whole, so a longer name starting with
            // "story" is not taken for the home query.
            if (sent[k].body.find(R"("operationName":"story")") != std::string::npos ||
                sent[k].body.find(R"("operationName":"StoryCategory")") != std::string::npos) {
                found.push_back(sent[k]);
            }
        }
        return found;
    }
    // A star after the title marks a watched group, so one comparison checks order and greying
    // together. The strip must exist; without data the list is empty.
    std::vector<std::string> titles() {
        std::vector<std::string> shown;
        for (const auto& entry : strip()->storyData.value_or(std::vector<StoryListModel>{})) {
            shown.push_back(entry.story->title().value_or("") + (entry.isOpened ? "*" : ""));
        }
        return shown;
    }

    // The portrait-short row, brought on screen and filled with its first page.
    PortraitShortSectionController* shownRow() {
        PortraitShortSectionController* row = nullptr;
        const bool filled = support::drainAfter([&] {
            // Starts over at each poll, because sections may be rebuilt while answers come in and
            // an older pointer could be stale. Scrolling the row to the centre brings it on screen
            // so that it loads, and 3 is the number of groups its first page holds. If the wait
            // runs out, the caller gets null.
            row = nullptr;
            for (int s = 0; s < static_cast<int>(home->presenter->state().sections.size()); ++s) {
                if (auto* found = dynamic_cast<PortraitShortSectionController*>(
                        home->adapter().sectionControllerForSection(s))) {
                    row = found;
                    home->collectionView()->scrollToItem({s, 0}, platform::scrollPositionCenteredVertically,
                                                         false);
                }
            }
            return row != nullptr && row->presenter->sectionViewModels.size() >= 3;
        });
        return filled ? row : nullptr;
    }
    // Uses the same star notation as titles(), so the row and the strip can be checked against the
    // same kind of list.
    static std::vector<std::string> rowTitles(const PortraitShortSectionController& row) {
        std::vector<std::string> shown;
        for (const auto& item : row.presenter->items()) {
            shown.push_back(item.storyData->title().value_or("") + (item.isOpened ? "*" : ""));
        }
        return shown;
    }
    IGStoryPreviewController* openViewer() {
        // The viewer is presented some time after the tap, so the clock is moved on before
        // looking. Either the page or its navigation controller may be the one presenting;
        // anything other than a story viewer gives null.
        loop().advance(0.5);
        platform::CATransaction::flush();
        auto* shown = home->presentedViewController() ? home->presentedViewController().get()
                                                      : navigation->presentedViewController().get();
        return dynamic_cast<IGStoryPreviewController*>(shown);
    }

    std::shared_ptr<HomeNewViewController> home;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(StoryStripTest, RequestTablesForTheHomeAndCategoryPages) {
    const struct {
        bool isSubCategory;
        std::int64_t categoryId;
        const char* operation;
        const char* variables;
    } cases[] = {
        {false, 0, "story", nullptr},
        {true, 2, "StoryCategory", R"({"category_id":2,"page":0,"page_size":0})"},
    };
    testing::scriptCategoryPage(service());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // The log still holds the previous case's requests, so the search starts from here.
        const auto from = service().requests().size();
        open(c.isSubCategory, c.categoryId);
        ASSERT_TRUE(support::drainAfter([&] { return !storyRequests(from).empty(); }));
        const auto body = boost::json::parse(storyRequests(from).front().body).as_object();
        EXPECT_EQ(body.at("operationName"), c.operation);
        // A query without variables may omit the key, send null or send an empty object; all three
        // are accepted.
        if (c.variables == nullptr) {
            EXPECT_TRUE(!body.contains("variables") || body.at("variables").is_null() ||
                        body.at("variables").as_object().empty());
        } else {
            // Compared as JSON values, so the order of the keys does not matter.
            EXPECT_EQ(body.at("variables"), boost::json::parse(c.variables));
        }
        // Takes this page down and lets its pending work finish before the next case notes its
        // place in the log.
        window->setRootViewController(nullptr);
        drain();
    }
}

TEST_F(StoryStripTest, TheHomeStripShowsTheFixtureGroupsAndGreysExactlyTheWatchedOne) {
    open();
    ASSERT_TRUE(support::drainAfter([&] { return strip() != nullptr && strip()->storyData.has_value(); }));
    EXPECT_DOUBLE_EQ(storyHeight(), 170);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "Kitchen Duel", "The Long Road"}));
    EXPECT_EQ(strip()->collectionView->numberOfItems(0), 3);

    auto viewer = strip()->openStory(1);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->handPickedStoryIndex, 1);
    ASSERT_EQ(viewer->stories->count, 3);
    // The viewer reports the group that ended by its own index; the strip moves exactly that one.
    strip()->updateStory(1);
    strip()->reorderOpenedStories();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "The Long Road", "Kitchen Duel*"}));
    // Index 2 is still "The Long Road" for the open viewer, wherever the strip has moved it.
    strip()->updateStory(2);
    strip()->reorderOpenedStories();
    // The strip held Harbour Lights, The Long Road, Kitchen Duel*, so position 2 was Kitchen Duel,
    // yet index 2 marks The Long Road. It stays ahead of Kitchen Duel because the reorder keeps
    // watched groups in the order it finds them.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "The Long Road*", "Kitchen Duel*"}));
    strip()->updateStory(7); // outside the list: nothing changes
    EXPECT_EQ(titles(), (std::vector<std::string>{"Harbour Lights", "The Long Road*", "Kitchen Duel*"}));
}

// Stands in for the story queries, counting what the section asks.
struct CountingStoryInteractor : CellSliderStoryInteractorInputProtocol {
    std::vector<std::string> asked;
    void fetchStories(std::int64_t page, std::int64_t pageSize, bool isSubCategory,
                      std::int64_t categoryId) override {
        // Records a call as page/size/kind and id, so the general home query reads "0/0/home 0".
        // Nothing is sent and no answer is given.
        asked.push_back(std::to_string(page) + "/" + std::to_string(pageSize) + "/" +
                        (isSubCategory ? "category " : "home ") + std::to_string(categoryId));
    }
};

// No first-load guard: each time the list hands the cell out again (a reload, scrolling back) the
// section asks again, and the strip keeps the first groups it received.
TEST_F(StoryStripTest, ACellHandedOutAgainAsksAgainAndTheStripKeepsItsGroups) {
    open();
    ASSERT_TRUE(support::drainAfter([&] { return strip() != nullptr && strip()->storyData.has_value(); }));
    // Moves a group first, so that a strip put back to its original order would show up in the
    // last check.
    strip()->updateStory(1);
    strip()->reorderOpenedStories();
    const auto shown = titles();
    auto counting = std::make_shared<CountingStoryInteractor>();
    // Swapped in after the first load, so the list below holds just the queries caused by handing
    // the cell out again.
    storySection()->presenter->interactor = counting;
    home->collectionView()->reloadData();
    home->collectionView()->layoutIfNeeded();
    drain();
    // Once at least (other sections' answers may re-diff the list meanwhile), each time the
    // general story query.
    ASSERT_FALSE(counting->asked.empty()) << "the cell handed out again asks again";
    // The number of queries is left open, so the expected list is built to the same length and
    // every entry must be the home query.
    EXPECT_EQ(counting->asked, std::vector<std::string>(counting->asked.size(), "0/0/home 0"));
    EXPECT_EQ(titles(), shown) << "the watched group stays where it went";
}

TEST_F(StoryStripTest, RefusedOrFailedAnswersShrinkTheSectionToOnePointAndAskNoMore) {
    // A refusal by status code, an answer whose status is null, and an HTTP error with a page in
    // place of JSON must all end the same way.
    const struct {
        const char* name;
        ScriptedAnswer response;
    } cases[] = {
        {"status 1", ScriptedAnswer::jsonText(
                         R"({"data":{"stories":{"__typename":"Stories","data":[],"meta":null,
                         "status":{"__typename":"Status","code":1,"message_client":"no","message_server":"no"}}}})")},
        {"no status",
         ScriptedAnswer::jsonText(
             R"({"data":{"stories":{"__typename":"Stories","data":null,"meta":null,"status":null}}})")},
        {"server error", ScriptedAnswer::text("<html>down</html>", 500, "text/html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a reset the client could answer from what it kept in an earlier case, and the
        // scripted failure would not be asked for.
        GraphQLNetwork::resetShared();
        service().script(testing::homeStoriesRequest(), c.response);
        open();
        // The height of 1 is the sign that the failure has been handled; before that the section
        // stands at its full height.
        ASSERT_TRUE(support::drainAfter([&] { return storySection() != nullptr && storyHeight() == 1; }));
        // A hand-out before the failure came may have asked again: its answer lands first.
        drain();
        const auto asked = storyRequests().size();
        home->collectionView()->reloadData();
        home->collectionView()->layoutIfNeeded();
        drain();
        EXPECT_EQ(storyRequests().size(), asked) << "no further request once unavailable";
        window->setRootViewController(nullptr);
    }
}

TEST_F(StoryStripTest, NullGroupsAreLeftOutAndAnEmptyListChangesNothing) {
    // The two groups name pictures outside the demo fixtures. Answering 404 shows that the titles
    // do not wait for the pictures.
    for (const char* picture : {"/images/300a.jpg", "/images/300b.jpg"}) {
        service().get(picture, ScriptedAnswer::text("not a picture", 404));
    }
    service().script(testing::homeStoriesRequest(),
                     ScriptedAnswer::jsonText(
                         R"({"data":{"stories":{"__typename":"Stories","data":[null,
        {"__typename":"StoryData","title":"G1","program_id":1,"program_img":"a.jpg","story":[]},null,
        {"__typename":"StoryData","title":"G2","program_id":2,"program_img":"b.jpg","story":[]}],
        "meta":{"__typename":"Meta","image_path":"https://static.orvo.example/images/"},
        "status":{"__typename":"Status","code":0,"message_client":"","message_server":""}}}})"));
    open();
    ASSERT_TRUE(support::drainAfter([&] { return strip() != nullptr && strip()->storyData.has_value(); }));
    // Four entries arrive, two of them null. The strip is left with two, so its indexes count the
    // groups that remain and not the places in the answer.
    EXPECT_EQ(titles(), (std::vector<std::string>{"G1", "G2"}));

    GraphQLNetwork::resetShared(); // a new launch: no answer kept in the client's cache
    service().script(testing::homeStoriesRequest(),
                     ScriptedAnswer::jsonText(
                         R"({"data":{"stories":{"__typename":"Stories","data":[],"meta":null,
        "status":{"__typename":"Status","code":0,"message_client":"","message_server":""}}}})"));
    window->setRootViewController(nullptr);
    open();
    ASSERT_TRUE(support::drainAfter([&] { return !storyRequests().empty() && strip() != nullptr; }));
    drain();
    // An empty list with status 0 is not a failure: the strip keeps its data absent instead of
    // holding an empty list, and the section stays at 170 rather than shrinking to 1.
    EXPECT_FALSE(strip()->storyData.has_value());
    EXPECT_DOUBLE_EQ(storyHeight(), 170);
}

TEST_F(StoryStripTest, TheRowPagesItsLineupsStoriesWithoutTheNullGroups) {
    open();
    auto* row = shownRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(rowTitles(*row), (std::vector<std::string>{"Harbour Lights", "Kitchen Duel", "The Long Road"}));
    EXPECT_EQ(row->presenter->entity->countFilled, 2);
    EXPECT_DOUBLE_EQ(row->sizeForItem(0).height, 150);
    std::vector<std::string> pages;
    // Picks the row's own queries out of the full log. The variables are compared as text here, so
    // their order counts too: page first, then lineup_id.
    for (const auto& request : service().requests()) {
        if (request.body.find(R"("operationName":"TypePortraitShort")") != std::string::npos) {
            const auto body = boost::json::parse(request.body).as_object();
            pages.push_back(boost::json::serialize(body.at("variables")));
        }
    }
    EXPECT_EQ(pages, std::vector<std::string>{R"({"page":1,"lineup_id":31})"}) << "one page of one";
}

TEST_F(StoryStripTest, ATapOpensTheViewerOnEachGroupOnceAndGreysTheOneThatEnded) {
    // Animations take their time on the clock, as on the phone: a snap's progress bar ending at
    // once would run the viewer through every group by itself.
    platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
    open();
    auto* row = shownRow();
    ASSERT_NE(row, nullptr);
    // Cards configured again (the row scrolled back and forth) do not repeat groups.
    row->listAdapter().reloadData();
    home->collectionView()->layoutIfNeeded();
    // Item 1 is Kitchen Duel; the viewer must open on it and still hold the whole row.
    row->handleItemTap(row->presenter->items()[1]);
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "one main-queue turn later";
    EXPECT_EQ(home->presentedViewController(), nullptr);
    auto* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    // Three groups, although the cells were configured a second time above: the viewer's list must
    // not grow with each configuration.
    ASSERT_EQ(viewer->stories->count, 3);
    ASSERT_TRUE(viewer->storiesDataModel.has_value());
    std::vector<std::string> groups;
    for (const auto& group : *viewer->storiesDataModel) {
        groups.push_back(group.title().value_or(""));
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"Harbour Lights", "Kitchen Duel", "The Long Road"}));
    EXPECT_EQ(viewer->nStoryIndex, 1) << "opened at the tapped group";

    // Kitchen Duel ends: it goes to the end of the row, greyed.
    viewer->didCompletePreview();
    loop().advance(0.1);
    EXPECT_EQ(rowTitles(*row),
              (std::vector<std::string>{"Harbour Lights", "The Long Road", "Kitchen Duel*"}));
    // The viewer's index 2 is still The Long Road, wherever the row moved it.
    row->storyGroupViewed(2);
    // Index 9 lies outside the three groups and must change nothing.
    row->storyGroupViewed(9);
    loop().advance(0.1);
    // Before this the row held Harbour Lights, The Long Road, Kitchen Duel*. The group watched
    // last goes to the very end, so The Long Road lands behind Kitchen Duel, whereas the strip,
    // given the same two reports, keeps it in front.
    EXPECT_EQ(rowTitles(*row),
              (std::vector<std::string>{"Harbour Lights", "Kitchen Duel*", "The Long Road*"}));
    // The presenter's order is checked above; this waits for the cells to follow. Each group is a
    // section of its own in the row's inner list, so the third is {2, 0}. Its cell is null while
    // not laid out, and the poll then goes round again.
    ASSERT_TRUE(loop().runUntil(
        [&] {
            home->collectionView()->layoutIfNeeded();
            auto* last = dynamic_cast<PortraitShortColCellView*>(
                row->listAdapter().collectionView()->cellForItem({2, 0}));
            return last != nullptr && last->titileLabel->text() == "The Long Road";
        },
        support::kWaitTimeoutSeconds))
        << "the row shows the new order";
    viewer->dismissViewer();
}

TEST_F(StoryStripTest, AContentLinkFromAStoryGoesThroughTheItemRouting) {
    // The programme page sends requests of its own once it opens, so they are scripted up front.
    testing::scriptOpenedProgramme(service(), 2801);
    open();
    auto* row = shownRow();
    ASSERT_NE(row, nullptr);
    LandscapeLargeCollectionCellEntity item;
    item.contentType = "program";
    item.actionType = "program";
    item.channel = std::string("1");
    // The id 2801 is given to the item in its links alone, and the page that opens must carry it
    // as programId.
    item.permalink = "https://www.orvo.example/programs/2801";
    item.link = item.permalink;
    item.url = item.permalink;
    row->openContent(item);
    // Gives the routing and the push onto the navigation stack time to finish before the top
    // screen is read.
    loop().advance(1.0);
    auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->input().programId, 2801);
}

// The reorder works in place: unwatched entries come first, watched ones follow, and both groups
// keep their own order. With A and B watched, A B C becomes C A B and not C B A.
TEST(StoryStripReorder, WatchedGroupsMoveBackInOrder) {
    const struct {
        // A letter for the entry and whether it has been watched.
        std::vector<std::pair<char, bool>> before;
        std::string after;
    } cases[] = {
        {{{'A', true}, {'B', false}, {'C', false}}, "BCA"},
        {{{'A', true}, {'B', true}, {'C', false}}, "CAB"},
        {{{'A', false}, {'B', true}, {'C', false}}, "ACB"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        auto entries = c.before;
        reorderOpened(entries, [](const std::pair<char, bool>& e) { return e.second; });
        std::string order;
        for (const auto& e : entries) {
            order.push_back(e.first);
        }
        EXPECT_EQ(order, c.after);
    }
}

} // namespace
} // namespace orvo
