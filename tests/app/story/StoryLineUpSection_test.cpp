/*
 * Runs the story line-up section of home page 7 inside a small host screen and checks what it
 * shows, asks and reports. The fixture scripts the stories path, show() puts a host in a window,
 * the list adapter takes its one object and one section controller from that host, and the answer
 * ends up in the strip inside the section's cell. Failures and taps travel the other way, through
 * the delegate callbacks that the host records. A test must script the stories path before show(),
 * because the request leaves while the section is being laid out.
 */
#include "Classes/UI/Home/HomeNew/HomeSectionBuilders.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUp.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpSectionController.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "app/home/HomePageRequests.hpp"
#include "support/ScriptedAppFixture.hpp"

#include "kits/listdiff/ListAdapter.hpp"
#include "kits/listdiff/ListAdapterUpdater.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

using support::ScriptedAnswer;

const char* const kStoriesPath = "/api/v1/homepage/7/stories";

// A host of the story line-up section, as a screen that builds it would be: the section's list,
// and the home page's callbacks counted.
class LineUpHost : public platform::UIViewController,
                   public HomeNewSectionControllerDelegate,
                   public kits::listdiff::ListAdapterDataSource {
public:
    std::shared_ptr<CellSliderStoryLineUpEntity> entity = std::make_shared<CellSliderStoryLineUpEntity>();
    std::shared_ptr<CellSliderStoryLineUpSectionController> section;
    std::shared_ptr<platform::UICollectionView> list;
    std::shared_ptr<kits::listdiff::ListAdapter> adapter;
    int updates = 0;
    std::vector<std::string> opened;

    // The section has to be set before the view loads: once the adapter has its data source it may
    // ask for the object and its controller, and sectionControllerFor() hands back whatever the
    // field holds. The adapter receives the host and the list as plain pointers, so it must not be
    // used after they are gone.
    void viewDidLoad() override {
        platform::UIViewController::viewDidLoad();
        registerHomeSectionNibs();
        list = std::make_shared<platform::UICollectionView>(
            view()->bounds(), std::make_shared<platform::UICollectionViewFlowLayout>());
        view()->addSubview(list);
        adapter = std::make_shared<kits::listdiff::ListAdapter>(
            std::make_shared<kits::listdiff::ListAdapterUpdater>(), this);
        adapter->setCollectionView(list.get());
        adapter->setDataSource(this);
    }
    kits::listdiff::ListDiffableList objects(kits::listdiff::ListAdapter&) override { return {entity}; }
    kits::listdiff::ListSectionControllerPtr
    sectionControllerFor(kits::listdiff::ListAdapter&, const kits::listdiff::ListDiffablePtr&) override {
        return section;
    }

    void showPopUpMessage(const std::string&) override {}
    void showSectionToast(const std::string&) override {}
    // A missing link is recorded as "-", which keeps it apart from an empty one and from no call
    // at all.
    void openLineupItem(const LandscapeLargeCollectionCellEntity& item) override {
        opened.push_back(item.permalink.value_or("-"));
    }
    // Counts the call before passing it on, so a test can both wait for the section's report and
    // check that it came exactly once.
    void updateList() override {
        ++updates;
        adapter->performUpdates(false);
    }
    void removeEmptySection(const kits::listdiff::ListDiffable&) override {}
    void pushScreen(std::shared_ptr<platform::UIViewController>, bool) override {}
    void openWebLink(const std::string&, std::int64_t, const std::string&) override {}
    void pushNavigationWithType(ContentTapItem) override {}
};

// The section's requests are answered by a script: its stories per case, the pictures they name
// from the demo service's fixtures.
class StoryLineUpSectionTest : public support::ScriptedAppFixture {
protected:
    // The token is stored before a section exists, so the first request can already carry it; the
    // first test looks for it in the authorization header.
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        testing::scriptHomePictures(service());
        Defaults::set(DefaultsKeys::token, std::string("visitor-token"));
    }
    // The host goes before the base fixture is torn down, so the section is released while the
    // scripted service is still there.
    void TearDown() override {
        hide();
        ScriptedAppFixture::TearDown();
    }
    // A host showing the section of home page 7, which asks for its stories as it appears.
    void show() {
        // The entity and the section are complete before the window takes the host, since that is
        // what loads the view and wires the adapter. The flush then carries out the pending
        // layout, so the list builds its cell now and not at some later turn.
        host = std::make_shared<LineUpHost>();
        host->entity->id = 7;
        host->entity->isStoryCellAvailable = true;
        host->entity->header = HeaderTitleCollectionViewEntity{"Short videos", 7, true};
        host->section = CellSliderStoryLineUpSectionController::build(host.get(), 7);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
    }
    void hide() {
        // The check lets this run twice: a test that hides its host itself is followed by
        // TearDown(), which finds no window and has nothing to detach.
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        host.reset();
    }
    // Counts over the whole test, including hosts already hidden, so a test that shows several
    // hosts compares with a count taken earlier.
    std::size_t storyRequests() { return service().requestsTo("GET", kStoriesPath).size(); }
    // Null until the presenter holds a cell of the expected type, which is why the waits test it
    // before looking at the model. It reads host->section unchecked and so needs show() first.
    SliderStoryLineUp* strip() {
        auto* cell = dynamic_cast<CellSliderStoryLineUp*>(host->section->presenter->cell());
        return cell ? cell->sliderStory.get() : nullptr;
    }
    double height() { return host->section->sizeForItem(0).height; }

    std::shared_ptr<LineUpHost> host;
    std::shared_ptr<platform::UIWindow> window;
};

// Three groups with one story apiece, all within the first page (total 3, per_page 5), so the
// expected item count equals the number of groups.
const char* const kLineUpAnswer = R"({"status":{"code":0,"message_client":"","message_server":""},
    "meta":{"pagination":{"current_page":1,"per_page":5,"total":3,"total_page":1},
             "image_path":"https://static.orvo.example/images/","video_path":""},
    "data":[{"program_id":101,"program_title":"Harbour Lights","program_img":"program/portrait/101.jpg",
             "story":[{"id":11,"title":"Harbour Lights, part 1","story_img":"story/11.jpg"}]},
            {"program_id":102,"program_title":"Kitchen Duel","program_img":"program/portrait/102.jpg",
             "story":[{"id":21,"title":"Kitchen Duel, part 1","story_img":"story/21.jpg"}]},
            {"program_id":103,"program_title":"The Long Road","program_img":"program/portrait/103.jpg",
             "story":[{"id":31,"title":"The Long Road, part 1","story_img":"story/31.jpg"}]}]})";

TEST_F(StoryLineUpSectionTest, TheHomePagesStoriesFillTheStripAreAskedAgainAndGreyTheWatchedGroup) {
    service().get(kStoriesPath, ScriptedAnswer::jsonText(kLineUpAnswer));
    show();
    // The cell exists before its answer arrives, so the wait needs both the strip and its model.
    ASSERT_TRUE(support::drainAfter([&] { return strip() != nullptr && strip()->storiesModel.has_value(); }));
    EXPECT_DOUBLE_EQ(height(), 157);
    EXPECT_EQ(strip()->collectionView->numberOfItems(0), 3);
    EXPECT_EQ(storyRequests(), 1u);
    EXPECT_EQ(support::headerOf(service().requestsTo(kStoriesPath).front(), "authorization"),
              "visitor-token");
    // The reload alone just marks the list as stale; the layout makes it hand the cell out again
    // at once, and that hand-out sends the second request.
    host->list->reloadData();
    host->list->layoutIfNeeded();
    ASSERT_TRUE(support::drainAfter([&] { return storyRequests() >= 2u; }))
        << "a cell handed out again asks again";
    ASSERT_TRUE(strip()->storiesModel.has_value()) << "and shows the answer";
    EXPECT_EQ(strip()->collectionView->numberOfItems(0), 3);

    auto viewer = strip()->openStory(1);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isStoryLineUp);
    EXPECT_EQ(viewer->stories->count, 3);
    // Index 1 is Kitchen Duel in the order the viewer was opened with. Marking it and reordering
    // moves it behind the unwatched groups: Harbour Lights, Kitchen Duel*, The Long Road becomes
    // Harbour Lights, The Long Road, Kitchen Duel*.
    strip()->updateStory(1);
    strip()->reorderOpenedStories();
    std::vector<std::string> titles;
    for (const auto& group : *strip()->storiesModel->data) {
        titles.push_back(group.programTitle.value_or("") + (group.isOpened ? "*" : ""));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Harbour Lights", "The Long Road", "Kitchen Duel*"}));
    viewer->dismissViewer();
}

TEST_F(StoryLineUpSectionTest, RefusedOrBrokenAnswersShrinkTheSectionToOnePointAndAskNoMore) {
    // Three kinds of failure with one expected outcome: a status code other than 0, a body whose
    // data is a number where a list belongs, and a gateway error that is not JSON.
    const struct {
        const char* name;
        ScriptedAnswer response;
    } cases[] = {
        {"status 1", ScriptedAnswer::statusBlock(200, 1, "no", "no")},
        {"not a story answer", ScriptedAnswer::jsonText(R"({"status":{"code":0},"data":7})")},
        {"html page", ScriptedAnswer::text("<html/>", 502, "text/html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = storyRequests();
        service().get(kStoriesPath, c.response);
        show();
        ASSERT_TRUE(support::drainAfter([&] { return host->updates > 0; }));
        EXPECT_EQ(host->updates, 1);
        // An absent flag would read as true and fail here, so the section must have written false
        // itself.
        EXPECT_FALSE(host->entity->isStoryCellAvailable.value_or(true));
        EXPECT_DOUBLE_EQ(height(), 1);
        host->list->reloadData();
        host->list->layoutIfNeeded();
        // Lets a request that should not have been sent reach the service before the count is
        // compared. In the second case, for example, before is 1 and the count must stop at 2
        // despite the reload.
        ASSERT_TRUE(drain());
        EXPECT_EQ(storyRequests(), before + 1) << "no further request once unavailable";
        hide();
    }
}

TEST_F(StoryLineUpSectionTest, AContentLinkGoesFromTheStripThroughTheCellToTheHomePage) {
    service().get(kStoriesPath, ScriptedAnswer::jsonText(kLineUpAnswer));
    show();
    ASSERT_TRUE(support::drainAfter([&] { return strip() != nullptr && strip()->storiesModel.has_value(); }));
    LandscapeLargeCollectionCellEntity item;
    item.permalink = "https://www.orvo.example/program/101";
    // Calls the strip directly in place of a tap; the link then has to climb through the cell and
    // the section to reach openLineupItem() on the host.
    strip()->openContent(item);
    EXPECT_EQ(host->opened, std::vector<std::string>{"https://www.orvo.example/program/101"});
}

} // namespace
} // namespace orvo
