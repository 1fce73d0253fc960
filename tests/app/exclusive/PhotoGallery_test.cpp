/*
 * Drives the photo gallery screen and the photo card cell through the calls a user's gestures
 * would lead to. Models are decoded from JSON or filled in by hand, then go through open(), which
 * shows the gallery and empties the analytics log; after that the tests take a row with cell(),
 * move it with swipeTo() and read the result from counter() and photoEvents(). The analytics log
 * is shared by the whole process, so what it holds depends on when it was last cleared.
 */
#include "Classes/UI/Exclusive/Photo/PhotoCell.hpp"
#include "Classes/UI/Exclusive/Photo/PhotoDetailViewController.hpp"
#include "Classes/UI/Exclusive/PhotoCard/PhotoCardCollectionCell.hpp"
#include "kits/json/Decode.hpp"

#include "../explore/ExploreScreenFixture.hpp"

#include "platform/services/AnalyticsService.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The photo events sent, each with its programme values.
std::vector<std::string> photoEvents() {
    // Keeps the order of sending and skips analytics calls other than logEvent. A parameter that
    // was not sent is written as "-", so an "N/A" in an expected list is a value the app really
    // sent. std::get throws if the parameter is not held as a string.
    std::vector<std::string> names;
    for (const auto& call : platform::AnalyticsService::shared().calls()) {
        if (call.method != "logEvent") {
            continue;
        }
        const auto id = call.parameters.find("program_id");
        const auto name = call.parameters.find("program_name");
        names.push_back(call.name + " " +
                        (id != call.parameters.end() ? std::get<std::string>(id->second) : "-") + " " +
                        (name != call.parameters.end() ? std::get<std::string>(name->second) : "-"));
    }
    return names;
}

// Builds an answer of two cards, the first with three photos and the second with one, so that both
// the paged and the single-photo layout get a row. A decoding error is reported with EXPECT
// because ASSERT can only be used in a function that returns void.
PhotoModel photoAnswer(bool withImagePath) {
    const std::string meta =
        withImagePath ? R"("meta":{"image_path":"https://images.orvo.example/exclusive/"})" : R"("meta":{})";
    auto decoded = kits::json::decode<PhotoModel>(
        R"({"data":[{"id":1,"program_title":"Harbour","program_icon_image":"/icon.png","summary":"On set","photos":[{"image":"/photo-wide.png"},{"image":"/photo-tall.png"},{"image":"/photo-square.png"}]},)"
        R"({"id":2,"program_title":"Harbour","program_icon_image":"/icon.png","photos":[{"image":"/photo-square.png"}]}],)" +
        meta + R"(,"status":{"code":0,"message_client":"","message_server":""}})");
    EXPECT_TRUE(decoded.ok());
    PhotoModel model = decoded.ok() ? decoded.value() : PhotoModel{};
    // The JSON carries no height, so each card gets one here; the first test then expects the
    // pager to be 300 high.
    for (auto& card : *model.data) {
        card.maxHeight = 300;
    }
    return model;
}

class PhotoGalleryTest : public ExploreScreenFixture {
protected:
    // Clearing the analytics log has to come last: anything logged while the gallery opens is
    // dropped, and photoEvents() then lists only what the test itself causes.
    void open(std::vector<DataPhoto> cards, std::optional<PhotoModel> model,
              std::vector<HeadlineModel> results) {
        gallery =
            PhotoDetailViewController::instantiate(std::move(cards), std::move(model), std::move(results));
        show(gallery);
        gallery->view()->layoutIfNeeded();
        platform::AnalyticsService::shared().clearCalls();
    }
    // Lays the table out first so that its rows have cells to give. The result is null when there
    // is no cell for the row or it is of another type.
    PhotoCell* cell(int row) {
        auto* table = gallery->tableView.get();
        table->layoutIfNeeded();
        return dynamic_cast<PhotoCell*>(table->cellForRow(platform::IndexPath::forRow(row, 0)));
    }
    // Moves the pager and then reports the change by hand, as the end of a drag would. The offset
    // is a whole number of pager widths: on a pager 390 wide, page 1 starts at x = 390.
    void swipeTo(PhotoCell& card, int page) {
        auto* pager = card.collectionView.get();
        pager->setContentOffset({pager->frame().size.width * page, 0});
        card.pageDidChange(*pager);
    }
    std::string counter(PhotoCell& card) {
        return card.pageIndicatorView.get()->isHidden() ? "hidden" : card.pageIndicatorLbl.get()->text();
    }

    std::shared_ptr<PhotoDetailViewController> gallery;
};

TEST_F(PhotoGalleryTest, CardsCountTheirPhotosAndReportEverySwipe) {
    const PhotoModel model = photoAnswer(true);
    open(*model.data, model, {});
    ASSERT_EQ(gallery->numberOfRows(*gallery->tableView.get(), 0), 2);
    auto* three = cell(0);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(counter(*three), "1/3");
    EXPECT_EQ(three->pageControlTop, 8);
    EXPECT_EQ(three->collectionView.get()->frame().size.height, 300);
    swipeTo(*three, 1);
    EXPECT_EQ(counter(*three), "2/3");
    EXPECT_EQ(three->pageControl.get()->currentPage(), 1);
    swipeTo(*three, 1); // springs back to the same photo
    swipeTo(*three, 0);
    EXPECT_EQ(counter(*three), "1/3");
    // The three swipes go 0 to 1, 1 to 1 and 1 to 0. Only a move to a higher page is "next", so
    // the one that springs back is expected as "previous".
    EXPECT_EQ(photoEvents(),
              (std::vector<std::string>{"search_photo_slide_next 0 N/A", "search_photo_slide_previous 0 N/A",
                                        "search_photo_slide_previous 0 N/A"}));
    auto* one = cell(1);
    ASSERT_NE(one, nullptr);
    // With a single photo there is nothing to count: the indicator is hidden and the page
    // control's top goes from 8 to -10.
    EXPECT_EQ(counter(*one), "hidden");
    EXPECT_EQ(one->pageControlTop, -10);
    EXPECT_EQ(one->collectionView.get()->numberOfItems(0), 1);
    EXPECT_FALSE(gallery->emptyDataSet->isShowing());
    // The photos and the icon come from the answer's image path and the screen width.
    EXPECT_TRUE(loop().runUntil([&] { return requestsTo("/exclusive/390/photo-wide.png") > 0; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
    // The wait above is for the photo alone, so the icon's request is counted only after the loop
    // has been drained.
    EXPECT_GT(requestsTo("/exclusive/390/icon.png"), 0u);
}

TEST_F(PhotoGalleryTest, SearchResultsShowWhenThereAreNoCards) {
    // Search results carry complete image addresses, while the cards above hold paths to be joined
    // to the answer's image path. The second result is a copy without a title and with one photo.
    HeadlineModel first;
    first.programTitle = "Harbour";
    first.iconImage = "https://images.orvo.example/exclusive/300/search-icon.png";
    first.listImage = std::vector<std::string>{"https://images.orvo.example/exclusive/390/photo-wide.png",
                                               "https://images.orvo.example/exclusive/390/photo-tall.png"};
    first.maxHeight = 520;
    HeadlineModel second = first;
    second.programTitle = std::nullopt;
    second.listImage = std::vector<std::string>{"https://images.orvo.example/exclusive/390/photo-square.png"};
    open({}, std::nullopt, {first, second});
    ASSERT_EQ(gallery->numberOfRows(*gallery->tableView.get(), 0), 2);
    auto* row = cell(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(counter(*row), "1/2");
    swipeTo(*row, 1);
    EXPECT_EQ(counter(*row), "2/2");
    EXPECT_EQ(photoEvents(), (std::vector<std::string>{"search_photo_slide_next 0 N/A"}));
    // A missing title has to come out as empty text.
    EXPECT_EQ(cell(1)->titleProgram.get()->text(), "");
    EXPECT_TRUE(loop().runUntil([&] { return requestsTo("/exclusive/300/search-icon.png") > 0; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(drain());
}

TEST_F(PhotoGalleryTest, NothingToShowGivesTheEmptyState) {
    open({}, std::nullopt, {});
    EXPECT_EQ(gallery->numberOfRows(*gallery->tableView.get(), 0), 0);
    ASSERT_TRUE(gallery->emptyDataSet->isShowing());
    EXPECT_EQ(gallery->emptyDataSet->titleLabel.get()->text(), "Ups! We can't find that.");
    EXPECT_EQ(gallery->emptyDataSet->descriptionLabel.get()->text(), "no data found");
}

TEST(PhotoCardCellTest, ShareReportsTheIndexAndTheCellFitsItsContent) {
    auto cell = PhotoCardCollectionCell::fromNib();
    ASSERT_NE(cell, nullptr);
    std::vector<int> taps;
    cell->onTappedShare(nullptr);
    EXPECT_TRUE(taps.empty());
    cell->onClick = [&](int index) { taps.push_back(index); };
    cell->onTappedShare(nullptr);
    cell->index = 4;
    cell->onTappedShare(nullptr);
    // The tap made before a closure was set leaves no trace; the next reports the nib cell's
    // starting index 0, and the last one 4.
    EXPECT_EQ(taps, (std::vector<int>{0, 4}));
    // A cell made in code has no index yet: a tap reports nothing.
    PhotoCardCollectionCell bare;
    bare.onClick = [&](int index) { taps.push_back(index); };
    bare.onTappedShare(nullptr);
    EXPECT_EQ(taps.size(), 2u);

    cell->setFrame(platform::CGRect{0, 0, 320, 100});
    cell->constHeightContentImage.lock()->setConstant(100);
    cell->imageContentProgram.get()->setFrame(platform::CGRect{0, 60, 320, 100});
    cell->descriptionProgram.get()->setFrame(platform::CGRect{12, 178, 296, 32.2});
    platform::UICollectionViewLayoutAttributes proposed;
    proposed.setFrame(platform::CGRect{0, 40, 320, 100});
    const auto fitted = cell->preferredLayoutAttributesFitting(proposed);
    // The description reaches lowest, to 178 + 32.2 = 210.2, which rounds up to 211; the picture
    // ends at 160. Position and width stay as proposed, and only the height changes.
    EXPECT_EQ(fitted->frame(), (platform::CGRect{0, 40, 320, 211}));
}

} // namespace
} // namespace orvo::testing
