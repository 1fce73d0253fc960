/*
 * Checks the explore detail screen, whose tabs each hold a grid of one kind of item for a genre,
 * and the medium card those grids use. The card tests load a card straight from its nib and ask it
 * for its size, taps and icons without any screen. The screen tests show the whole controller, tap
 * a tab, and run the loop until that tab's request has been answered before they look at state,
 * colours or frames. Asserting earlier would read a page that is still loading.
 */
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/UI/Explore/ExploreDetail/ExploreDetailViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsSortMenu.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"

#include "ExploreScreenFixture.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/TextContrast.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The nib is registered before it is looked up by name. The card is taken from the first top-level
// object, and the result is null if that is of another type, which the tests check first.
std::shared_ptr<RectangleMediumCardCollectionCell> cardFromNib() {
    RectangleMediumCardCollectionCell::registerNib();
    auto views = platform::UINib(RectangleMediumCardCollectionCell::nibName).instantiate(nullptr);
    return std::dynamic_pointer_cast<RectangleMediumCardCollectionCell>(views.front());
}

// The card grows to what its content needs, up to the next whole point, at the width it is given;
// its buttons report the card's position to the closures set.
TEST(RectangleMediumCardCollectionCellTest, FitsItsContentAndReportsItsPosition) {
    auto card = cardFromNib();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->index, 0) << "loaded from its interface file";
    // At 320 wide the picture is 320 × 9 / 16 = 180 high, which leaves 100 for the margins and
    // buttons. At 185.25 the same 100 is added to 104.203125, and 204.203125 rounds up to 205.
    const struct {
        double width;
        const char* title;
        double height;
    } sizes[] = {
        // Picture (16:9), margins and the column of three buttons.
        {320, "", 280},
        // A picture 104.203125 high: 204.2 points of content take 205.
        {185.25, "", 205},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.width);
        card->titleLabel->setText(c.title);
        auto proposed = platform::UICollectionViewLayoutAttributes::forCell({3, 0});
        // The origin is off zero and the height of 200 is wrong for both widths, so the checks
        // show that fitting replaces the height and leaves position, width and index path as
        // proposed.
        proposed->setFrame({{12, 40}, {c.width, 200}});
        const auto fitted = card->preferredLayoutAttributesFitting(*proposed);
        EXPECT_EQ(fitted->frame().origin.x, 12);
        EXPECT_EQ(fitted->frame().origin.y, 40);
        EXPECT_EQ(fitted->frame().size.width, c.width);
        EXPECT_EQ(fitted->frame().size.height, c.height);
        EXPECT_EQ(fitted->indexPath, (platform::IndexPath{3, 0}));
    }
    // Texts taller than the button column make the card higher.
    card->titleLabel->setText("A title long enough to need a second line on a card of this width");
    card->episodeLabel->setText("S1:E2");
    card->descLabel->setText("A description long enough to need a second line on a card of this width too");
    auto proposed = platform::UICollectionViewLayoutAttributes::forCell({0, 0});
    proposed->setFrame({{0, 0}, {320, 200}});
    EXPECT_GT(card->preferredLayoutAttributesFitting(*proposed)->size.height, 280);

    std::vector<std::string> taps;
    card->onTappedShare(); // no closure: nothing
    card->clickAddPlaylist = [&](int index) { taps.push_back("playlist " + std::to_string(index)); };
    card->clickShare = [&](int index) { taps.push_back("share " + std::to_string(index)); };
    card->clickDownload = [&](int index) { taps.push_back("download " + std::to_string(index)); };
    card->onTappedShare();
    // The index is changed between taps to show that it is read when the button is tapped, not
    // when the closure is set: share still reports 0, the later two report 4.
    card->index = 4;
    card->onTappedAddPlaylist();
    card->onTappedDownload();
    EXPECT_EQ(taps, (std::vector<std::string>{"share 0", "playlist 4", "download 4"}));
}

// The card's three buttons are white catalogue icons, not words cut to fit a 28-point button.
TEST(RectangleMediumCardCollectionCellTest, ItsButtonsAreIcons) {
    auto card = cardFromNib();
    ASSERT_NE(card, nullptr);
    const struct {
        const char* identifier;
        const char* image;
    } buttons[] = {
        {"card.addPlaylist", "ic_add_playlist"},
        {"card.share", "ic_share_white"},
        {"card.download", "ic_download_white"},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.identifier);
        platform::UIButton* button = nullptr;
        // Only direct children of the content view are searched, so a button moved into a nested
        // container would not be found and the check below would fail.
        for (const auto& part : card->contentView()->subviews()) {
            if (part->accessibilityIdentifier() == c.identifier) {
                button = dynamic_cast<platform::UIButton*>(part.get());
            }
        }
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->title(platform::normal).has_value()) << "no text";
        ASSERT_NE(button->currentImage(), nullptr);
        EXPECT_EQ(button->currentImage()->name(), c.image);
        EXPECT_EQ(button->tintColor(), platform::UIColor::white());
    }
}

class ExploreDetailTest : public ExploreScreenFixture {
protected:
    // The genre is set before the screen is shown; the tests expect this 2 in the search paths and
    // in the input each page was opened with.
    void SetUp() override {
        ExploreScreenFixture::SetUp();
        detail = std::make_shared<ExploreDetailViewController>();
        detail->genreId = 2;
        show(detail);
    }
    // Null when the controller at that index is not a grid of items. The index follows the order
    // of the tabs, the same one tapTab() takes.
    ItemsViewController* grid(std::size_t index) {
        return dynamic_cast<ItemsViewController*>(detail->viewControllers()[index].get());
    }
    // Finds the tab by its accessibility identifier and sends the touch a finger would. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void tapTab(std::size_t index) {
        auto* tab = dynamic_cast<platform::UIButton*>(
            platform::ViewQuery::find("#pagingMenu.tab." + std::to_string(index)));
        ASSERT_NE(tab, nullptr);
        tab->sendActions(platform::touchUpInside);
    }

    std::shared_ptr<ExploreDetailViewController> detail;
};

TEST_F(ExploreDetailTest, EachTabIsAGridOfItsKindForTheGenre) {
    const double width = platform::UIScreen::main().bounds().size.width;
    // Listed in tab order, as the loop uses the position as the tab index. On a screen 390 wide, a
    // programme is (390 - 64) / 3, about 108.7 wide, and a photo (390 - 48) * 0.5 = 171; the other
    // kinds take the full width. Photos are asked for under programme 0, not the genre, and this
    // tab is expected to stay empty.
    const struct {
        const char* path;
        ItemViewMoreType mode;
        platform::CGSize itemSize;
        double lineSpacing;
        std::size_t items;
    } tabs[] = {
        {"/api/v1/search/2/program", ItemViewMoreType::EXPLORE_PROGRAM, {(width - 64) / 3, 200}, 12, 21},
        {"/api/v1/search/2/episode", ItemViewMoreType::EXPLORE_EPISODE, {width, 200}, 4, 5},
        {"/api/v1/search/2/extra", ItemViewMoreType::EXPLORE_EXTRAS, {width, 200}, 4, 5},
        {"/api/v1/search/2/clip", ItemViewMoreType::EXPLORE_CLIP, {width, 200}, 4, 5},
        {"/api/v1/program/0/photo", ItemViewMoreType::EXPLORE_PHOTO, {(width - 48) * 0.5, 200}, 8, 0},
    };
    // Drops what opening the screen logged, so that the check after the loop covers the tab
    // switches alone.
    platform::AnalyticsService::shared().clearCalls();
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        SCOPED_TRACE(tabs[i].path);
        tapTab(i);
        ASSERT_EQ(detail->pagingMenu()->currentIndex(), i);
        auto* page = grid(i);
        // Both conditions are needed: the request is counted while its answer is still on the way,
        // and a page that has not asked yet is not requesting either. A tab that had asked twice
        // would never meet the count of 1.
        ASSERT_TRUE(loop().runUntil(
            [&] { return requestsTo(tabs[i].path) == 1 && !page->presenter().state().requesting; },
            support::kWaitTimeoutSeconds));
        EXPECT_EQ(page->opening().input.mode, tabs[i].mode);
        EXPECT_EQ(page->opening().input.genreId, 2);
        EXPECT_EQ(page->opening().itemSize, tabs[i].itemSize);
        EXPECT_EQ(page->opening().itemLineSpacing, tabs[i].lineSpacing);
        EXPECT_FALSE(page->opening().sortByIsHidden);
        EXPECT_TRUE(page->opening().navBarIsHidden);
        EXPECT_EQ(page->presenter().state().items.size(), tabs[i].items);
    }
    EXPECT_TRUE(platform::AnalyticsService::shared().calls("logEvent").empty())
        << "switching tabs logs nothing";
    ASSERT_TRUE(drain());
}

// Each kind's sort field shows above its grid: the sort icon and "Sort by", then the chosen order,
// both readable on the page's grey.
TEST_F(ExploreDetailTest, TheSortFieldCanBeReadOnThePage) {
    tapTab(0);
    auto* page = grid(0);
    ASSERT_TRUE(loop().runUntil(
        [&] { return requestsTo("/api/v1/search/2/program") == 1 && !page->presenter().state().requesting; },
        support::kWaitTimeoutSeconds));
    auto* sort = page->outlets().sort.get();
    ASSERT_NE(sort, nullptr);
    EXPECT_FALSE(sort->isHidden());
    ASSERT_NE(sort->leftView(), nullptr) << "the sort icon";
    const auto background = page->outlets().grid->backgroundColor();
    ASSERT_TRUE(background);
    const auto& placeholder = sort->attributedPlaceholder();
    ASSERT_TRUE(placeholder && !placeholder->runs().empty());
    EXPECT_EQ(placeholder->string(), "Sort by");
    // The colour must be set explicitly on the placeholder's text; only its first run is measured.
    const auto placeholderColour = placeholder->runs().front().attributes.foregroundColor;
    ASSERT_TRUE(placeholderColour) << "the default placeholder grey cannot be read on the page";
    EXPECT_GE(support::contrast(*placeholderColour, *background), 4.5);

    // Choosing an order puts text in the field, which is drawn in textColor and not in the
    // placeholder's colour, so the contrast is measured a second time.
    page->sortMenu().chooseSort(1);
    EXPECT_EQ(sort->text(), "Latest Post");
    EXPECT_GE(support::contrast(sort->textColor(), *background), 4.5);
    ASSERT_TRUE(drain());
}

// The Episode, Extras and Clips cards are as high as their texts: laid out one under the other,
// no card covers the next one's title or buttons.
TEST_F(ExploreDetailTest, CardsOfTheKindTabsDoNotOverlap) {
    // These are the three full-width kinds, each answered with five items.
    for (std::size_t tab : {1u, 2u, 3u}) {
        SCOPED_TRACE(tab);
        tapTab(tab);
        auto* page = grid(tab);
        ASSERT_TRUE(loop().runUntil(
            [&] {
                return page->presenter().state().items.size() == 5 && !page->presenter().state().requesting;
            },
            support::kWaitTimeoutSeconds));
        auto* list = page->outlets().grid.get();
        // The order matters: the window is laid out, pending changes are flushed, and the list is
        // laid out again before frames are read. Frames taken sooner could still have the proposed
        // height of 200.
        window->layoutIfNeeded();
        platform::CATransaction::flush();
        list->layoutIfNeeded();
        std::vector<platform::CGRect> frames;
        // The two cards on screen.
        for (int item = 0; item < 2; ++item) {
            auto* card = dynamic_cast<RectangleMediumCardCollectionCell*>(
                list->cellForItem(platform::IndexPath::forItem(item, 0)));
            ASSERT_NE(card, nullptr) << item;
            card->layoutIfNeeded();
            const auto frame = card->frame();
            frames.push_back(frame);
            EXPECT_GT(frame.size.height, 200) << "taller than the item size the pager proposes";
            for (const auto& part : card->contentView()->subviews()) {
                // Hidden parts take no visible room, so they may reach past the card's edge.
                if (part->isHidden()) {
                    continue;
                }
                // A part's frame is in the content view's coordinates, so its bottom is compared
                // with the height of that view's bounds.
                EXPECT_LE(part->frame().maxY(), card->contentView()->bounds().size.height)
                    << part->accessibilityIdentifier() << " inside card " << item;
            }
            EXPECT_EQ(card->titleLabel->text(),
                      page->presenter().state().items[static_cast<std::size_t>(item)].title.value_or(""));
        }
        for (std::size_t k = 1; k < frames.size(); ++k) {
            // The 4 is the line spacing these tabs are opened with: if the first card ended at
            // 280, the second could start no higher than 284.
            EXPECT_GE(frames[k].minY(), frames[k - 1].maxY() + 4)
                << "card " << k << " starts below the one before";
        }
    }
    ASSERT_TRUE(drain());
}

} // namespace
} // namespace orvo::testing
