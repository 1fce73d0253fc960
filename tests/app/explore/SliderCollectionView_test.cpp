/*
 * Drives a card strip through its public fields and checks what a user would get from it: the
 * number of cards, their picture addresses, the underline, the page opened and the analytics
 * events logged. The fixture shows a recording host, puts the strip into its view and empties the
 * analytics log. A test then assigns a data source and a style, reloads where it needs real cells,
 * and acts by a tap or a direct call. Results are read back from the cells, the host's record, the
 * top of the navigation stack or the log.
 */
#include "Classes/CustomView/ExploreRectangleCell.hpp"
#include "Classes/CustomView/SliderCollectionView.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "support/AnalyticsEvents.hpp"

#include "ExploreScreenFixture.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Ids run upwards from 70, so the first card can be recognised by its id. Without an imagePath the
// meta stays unset altogether, which is a different input from a meta holding an empty path. No
// picture is set here; a test that needs one adds it afterwards.
RecommendationModel relatedProgrammes(std::size_t count, std::optional<std::string> imagePath) {
    RecommendationModel model;
    model.data = std::vector<ItemRecommendationModel>(count);
    for (std::size_t i = 0; i < count; ++i) {
        (*model.data)[i].id = 70 + static_cast<std::int64_t>(i);
        (*model.data)[i].title = "Programme " + std::to_string(i);
        (*model.data)[i].type = "program";
    }
    if (imagePath) {
        model.meta = MetaRecommendationModel{};
        model.meta->imagePath = *imagePath;
    }
    return model;
}

// Item i gets id 10 + i, so a tap on card 2 has to report id 12. The second argument holds a space
// on purpose: "genre 0" is expected back as "genre%200" in the picture address test.
std::vector<HeadlineModel> headlines(std::size_t count) {
    std::vector<HeadlineModel> items;
    for (std::size_t i = 0; i < count; ++i) {
        items.emplace_back(static_cast<std::int64_t>(10 + i), "genre " + std::to_string(i),
                           "Genre " + std::to_string(i), std::nullopt, std::nullopt, "-");
    }
    return items;
}

// Records the genres the strip reports.
class GenreRecorder : public platform::UIViewController, public HandlerDelegate {
public:
    // Joins id and name into one string, such as "12 Genre 2", so that one vector comparison
    // checks the values, the number of reports and their order.
    void didSelectGenre(int genreId, const std::string& genreName) override {
        chosen.push_back(std::to_string(genreId) + " " + genreName);
    }
    std::vector<std::string> chosen;
};

class SliderCollectionViewTest : public ExploreScreenFixture {
protected:
    // The strip joins the view tree only after the host is on screen, so later layout calls work
    // on a shown view.
    void SetUp() override {
        ExploreScreenFixture::SetUp();
        host = std::make_shared<GenreRecorder>();
        show(host);
        slider = std::make_shared<SliderCollectionView>(platform::CGRect{0, 100, 375, 200});
        // Both delegate roles go to the same recorder as a plain pointer; the host member keeps
        // that object alive while the test runs.
        slider->delegate = host.get();
        slider->handlerDelegate = host.get();
        host->view()->addSubview(slider);
        // Drops whatever was logged while the screen was being set up, since some tests compare
        // the whole log with an exact list.
        platform::AnalyticsService::shared().clearCalls();
    }
    platform::UICollectionView& cards() { return *slider->collectionView.get(); }
    // The order matters: the strip's own layout sets the frame of the collection view, and the
    // collection view's layout then builds cells for that frame. Without the layout calls
    // visibleCells() could still show the state before the reload.
    void reload() {
        cards().reloadData();
        slider->layoutIfNeeded();
        cards().layoutIfNeeded();
    }
    // Finds the card by its index path, so the order of visibleCells() does not matter. The result
    // is null when the card is off screen or is not an ExploreRectangleCell. The pointer is
    // borrowed, so fetch it again after a reload.
    ExploreRectangleCell* genreCard(int item) {
        for (const auto& cell : cards().visibleCells()) {
            if (cards().indexPathForCell(cell.get()) == platform::IndexPath{0, item}) {
                return dynamic_cast<ExploreRectangleCell*>(cell.get());
            }
        }
        return nullptr;
    }

    // Declared before slider, so the fixture lets go of its strip first and of the recorder that
    // the strip points to afterwards.
    std::shared_ptr<GenreRecorder> host;
    std::shared_ptr<SliderCollectionView> slider;
};

// A related model wins by being present, not by having cards: with no list inside it the strip
// shows 0 cards, although two headlines are waiting.
TEST_F(SliderCollectionViewTest, CardsComeFromTheFirstSourceGiven) {
    const struct {
        const char* name;
        std::optional<RecommendationModel> related;
        std::size_t headlines;
        int cards;
    } cases[] = {
        {"related before headlines", relatedProgrammes(10, "p/"), 2, 10},
        {"related without a list", RecommendationModel{}, 2, 0},
        {"headlines alone", std::nullopt, 4, 4},
        {"nothing", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sources are assigned in every round, nullopt included, so nothing is left over from
        // the case before.
        slider->relatedContentModel = c.related;
        slider->dataList = headlines(c.headlines);
        reload();
        EXPECT_EQ(cards().numberOfItems(0), c.cards);
        // Four cards at most are on screen in a strip 375 wide, so 10 items give 10 in the count
        // above but 4 cells here.
        EXPECT_EQ(static_cast<int>(cards().visibleCells().size()), std::min(c.cards, 4));
    }
}

// An address is the image path, then "300", then the picture name: "p/" and "a b.jpg" give "p/300a
// b.jpg". A missing path or name shows up as "-", hence "-300-". Category cards encode the space
// as %20, and a genre card uses its image without path or size.
TEST_F(SliderCollectionViewTest, PictureAddressesFollowTheSourceAndStyle) {
    HomePageContentModel lineup;
    lineup.data = std::vector<ItemHomePageContentModel>(1);
    (*lineup.data)[0].potraitImage = "c d.jpg";
    lineup.meta = MetaHomePageModel{};
    lineup.meta->imagePath = "h/";
    std::vector<HeadlineModel> bare = headlines(1);
    // Only the image is removed; the other fields stay as headlines() filled them, so the two bare
    // cases differ in style alone.
    bare[0].image.reset();
    const struct {
        const char* name;
        TypeItem style;
        std::optional<RecommendationModel> related;
        std::optional<HomePageContentModel> lineup;
        std::vector<HeadlineModel> headlines;
        std::optional<std::string> address;
    } cases[] = {
        {"related, space kept",
         TypeItem::itemDefault,
         [] {
             auto model = relatedProgrammes(1, "p/");
             (*model.data)[0].potraitImage = "a b.jpg";
             return model;
         }(),
         std::nullopt,
         {},
         "p/300a b.jpg"},
        {"related without meta or picture",
         TypeItem::itemDefault,
         relatedProgrammes(1, std::nullopt),
         std::nullopt,
         {},
         "-300-"},
        {"genre card, space encoded", TypeItem::itemCategory, std::nullopt, std::nullopt, headlines(1),
         "genre%200"},
        {"genre card without a picture", TypeItem::itemCategory, std::nullopt, std::nullopt, bare, "-"},
        {"lineup category card", TypeItem::itemCategory, std::nullopt, lineup, {}, "h/300c%20d.jpg"},
        {"headline poster without a picture", TypeItem::itemDefault, std::nullopt, std::nullopt, bare,
         std::nullopt},
    };
    // cardPicture() reads the fields directly, so no reload is needed between the cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slider->typeItem = c.style;
        slider->relatedContentModel = c.related;
        slider->homepageContentModel = c.lineup;
        slider->dataList = c.headlines;
        // The comparison is between optionals: nullopt means that there is no address at all,
        // which is not the same as the "-" text.
        EXPECT_EQ(slider->cardPicture(0), c.address);
    }
}

// Category style: the first card is underlined from the start; a tap moves the line to its card
// alone and reports the genre, unless the cards come from a lineup.
TEST_F(SliderCollectionViewTest, AGenreCardTapUnderlinesItAndReportsTheGenre) {
    slider->typeItem = TypeItem::itemCategory;
    slider->dataList = headlines(4);
    reload();
    // Stops here if the card was not built, because the checks below use the pointer without
    // testing it.
    ASSERT_NE(genreCard(0), nullptr);
    EXPECT_TRUE(genreCard(0)->isTitleUnderlined());
    EXPECT_FALSE(genreCard(2)->isTitleUnderlined());
    // With cards 100 wide, all four can be at least partly visible in the strip, which the loop
    // over genreCard(0) to genreCard(3) depends on.
    EXPECT_EQ(slider->sizeForItem(cards(), {0, 0})->width, 100);
    const struct {
        int tapped;
        // Each row lists the expected underline for cards 0 to 3. The second tap goes to another
        // card, to show that the line also leaves card 2.
        std::vector<bool> underlined;
    } taps[] = {{2, {false, false, true, false}}, {1, {false, true, false, false}}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.tapped);
        cards().userSelectItem({0, tap.tapped});
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(genreCard(i)->isTitleUnderlined(), tap.underlined[static_cast<std::size_t>(i)]) << i;
        }
    }
    // A card built again after a reload keeps the choice.
    reload();
    // Card 0 is underlined by default, so a reload that lost the choice would bring the line back
    // here.
    EXPECT_FALSE(genreCard(0)->isTitleUnderlined());
    EXPECT_TRUE(genreCard(1)->isTitleUnderlined());
    // Reports arrive in tap order: card 2 with id 12, then card 1 with id 11.
    EXPECT_EQ(host->chosen, (std::vector<std::string>{"12 Genre 2", "11 Genre 1"}));

    // An empty lineup is enough: its presence alone stops the report, so the record stays at two
    // entries after the third tap.
    slider->homepageContentModel = HomePageContentModel{};
    cards().userSelectItem({0, 3});
    EXPECT_EQ(host->chosen.size(), 2u);
}

// A related programme opens its page in the row's context and logs both related events.
TEST_F(SliderCollectionViewTest, ARelatedCardOpensTheProgrammePage) {
    // The context is set before the tap because it is handed on to the page that the tap opens.
    slider->typeAnalytic = TypeAnalytic::library;
    slider->relatedContentModel = relatedProgrammes(3, "p/");
    reload();
    cards().userSelectItem({0, 0});
    auto* page = dynamic_cast<ProgramDetailController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    // Card 0 carries the first id that relatedProgrammes() gives out.
    EXPECT_EQ(page->input().programId, 70);
    EXPECT_EQ(page->input().typeAnalytic, TypeAnalytic::library);
    const auto names = support::loggedEvents();
    const std::vector<std::string> related{"mylist_related_clicked",
                                           "account_mylist_related_program_clicked"};
    // Looks for the two names as an unbroken run in this order. Other events may come before or
    // after them, but not in between.
    EXPECT_NE(std::search(names.begin(), names.end(), related.begin(), related.end()), names.end());
    drain();
}

TEST_F(SliderCollectionViewTest, AScrollEndLogsTheEventOfTheContext) {
    const struct {
        TypeAnalytic context;
        std::vector<std::string> events;
    } cases[] = {
        {TypeAnalytic::home, {"homepage_program_related_scroll_horizontal"}},
        {TypeAnalytic::library, {"library_program_related_scroll_horizontal"}},
        {TypeAnalytic::search, {"search_program_related_scroll_horizontal"}},
        {TypeAnalytic::account, {"account_mylist_related_scroll_horizontal"}},
        {TypeAnalytic::other, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.context));
        // The log is emptied for each context, since the comparison below is with the complete
        // list; for the context "other" that list must be empty.
        platform::AnalyticsService::shared().clearCalls();
        slider->typeAnalytic = c.context;
        // Calls the scroll callback directly, so the row does not have to move for the event to be
        // logged.
        slider->scrollViewDidEndDecelerating(cards());
        EXPECT_EQ(support::loggedEvents(), c.events);
    }
}

TEST_F(SliderCollectionViewTest, ShowMoreOpensTheLineupGrid) {
    slider->idHomepage = 12;
    slider->typeAnalytic = TypeAnalytic::home;
    // The grid's title is expected to come from this label, so the text has to be set before the
    // button action runs.
    slider->lblTitle->setText("Related Program");
    slider->showMoreButtonAction();
    auto* grid = dynamic_cast<ItemsViewController*>(navigation->topViewController());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->opening().input.mode, ItemViewMoreType::HOMEPAGE);
    EXPECT_EQ(grid->opening().input.idHomepage, 12);
    EXPECT_EQ(grid->opening().titleString, "Related Program");
    // Three cards share the screen width, less 12 each, and are half as tall again as they are
    // wide: a screen 390 wide would give 118 by 177.
    const double side = platform::UIScreen::main().bounds().size.width / 3 - 12;
    EXPECT_DOUBLE_EQ(grid->opening().itemSize.width, side);
    EXPECT_DOUBLE_EQ(grid->opening().itemSize.height, side * 1.5);
    EXPECT_EQ(support::loggedEvents(), (std::vector<std::string>{"account_mylist_related_showmore_clicked"}));
    drain();
}

// Each card fades in once (back to full opacity); a hidden header moves the row up by its height.
TEST_F(SliderCollectionViewTest, CardsFadeInOnceAndAHiddenHeaderMovesTheRowUp) {
    slider->dataList = headlines(8);
    reload();
    // Counted after the reload, because the cards already on screen have been recorded by then.
    // Row 7 lies beyond them, so displaying it must add exactly one.
    const auto shown = slider->showIndexes.size();
    auto cell = std::make_shared<platform::UICollectionViewCell>();
    slider->willDisplayCell(cards(), *cell, {0, 7});
    EXPECT_EQ(slider->showIndexes.size(), shown + 1);
    // Moves the loop's clock on by 0.34 seconds, by which time the card must be fully opaque.
    loop().advance(0.14 + 0.2);
    EXPECT_EQ(cell->alpha(), 1);
    // Half opacity serves as a marker: if the second display started a new fade, the value would
    // not stay at 0.5.
    cell->setAlpha(0.5);
    slider->willDisplayCell(cards(), *cell, {0, 7});
    EXPECT_EQ(cell->alpha(), 0.5);
    EXPECT_EQ(slider->showIndexes.size(), shown + 1);

    EXPECT_EQ(cards().frame().origin.y, SliderCollectionView::headerHeight);
    slider->vwHeader->setHidden(true);
    // Asks for a new layout explicitly, because layoutIfNeeded() does its work only when one is
    // pending.
    slider->setNeedsLayout();
    slider->layoutIfNeeded();
    slider->layoutIfNeeded();
    EXPECT_EQ(cards().frame().origin.y, 0);
}

} // namespace
} // namespace orvo::testing
