/*
 * Checks how a page of items is decoded and turned into the rows a tab shows. JSON fragments are
 * joined into a page, decoded as a whole, and then either passed to makeRow for the addresses and
 * defaults of one item, or to buildRows, which also measures photos and hands the rows over later.
 * The first group needs neither loop nor service; the measuring tests run on the service fixture,
 * since the photos are fetched from it. Equality, order and hash of the menu items are covered as
 * well.
 */
#include "Classes/CustomView/CustomPagingViewController.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveRowBuilder.hpp"
#include "kits/json/Decode.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// A bare member like kMeta below, to be joined with commas inside an object by the tests.
const std::string kOk = R"("status":{"code":0,"message_client":"","message_server":""})";
const std::string kMeta =
    R"("meta":{"pagination":{"per_page":10,"current_page":1,"total":1,"total_page":1},"image_path":"https://images.orvo.example/exclusive/","video_path":"v"})";

// images is the raw JSON text of an array, and extra, if given, must begin with a comma because it
// is placed straight after that array.
std::string itemJson(const std::string& type, const std::string& images, const std::string& extra = "") {
    return R"({"program_id":7,"program_title":"Harbour","program_icon":"/icon.png","id":55,"title":"T","created_at":1765900000,"type":")" +
           type + R"(","images":)" + images + extra + "}";
}

// Gives nullopt when the page does not decode, so callers assert on it before reading. Leaving out
// the meta takes away the image address too, which is how rows without a base are made.
std::optional<ExclusiveModel> decodePage(const std::string& items, bool withMeta = true) {
    auto decoded = kits::json::decode<ExclusiveModel>("{\"data\":[" + items + "]," +
                                                      (withMeta ? kMeta + "," : "") + kOk + "}");
    if (!decoded) {
        return std::nullopt;
    }
    return std::move(decoded).value();
}

// Decoding is all or nothing: an item without "images", or with a number among them, loses the
// page. Null data and an empty image list are accepted, and meta may be absent, but incomplete
// meta fails.
TEST(ExclusiveRecordsTest, OneBadItemFailsThePage) {
    const struct {
        const char* name;
        std::string body;
        bool decodes;
    } cases[] = {
        {"null data", "{\"data\":null," + kOk + "}", true},
        {"no status", R"({"data":[]})", false},
        {"item without images",
         R"({"data":[{"program_id":7,"program_icon":"/i","id":1,"title":"T","created_at":1,"type":"clip"}],)" +
             kOk + "}",
         false},
        {"empty images", "{\"data\":[" + itemJson("photo", "[]") + "]," + kOk + "}", true},
        {"images of numbers", "{\"data\":[" + itemJson("photo", "[1]") + "]," + kOk + "}", false},
        {"meta without pagination", R"({"data":[],"meta":{"video_path":"v"},)" + kOk + "}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kits::json::decode<ExclusiveModel>(c.body).ok(), c.decodes);
    }
    const auto untitled = kits::json::decode<ExclusiveModel>(
        R"({"data":[{"program_id":7,"program_title":null,"program_icon":"/i","id":1,"title":"T","created_at":1,"type":"clip","images":[]}],)" +
        kOk + "}");
    ASSERT_TRUE(untitled.ok());
    EXPECT_EQ(untitled.value().data->front().programTitle, std::nullopt);
    EXPECT_EQ(untitled.value().meta, std::nullopt);
}

TEST(ExclusiveRecordsTest, RowsTakeTheirAddressesAndDefaultsFromTheItem) {
    const auto page = decodePage(itemJson("episode", "[]", R"(,"landscape_image":"/land.jpg")"));
    ASSERT_TRUE(page.has_value());
    // An address is base, width and path joined as text. The icon uses the width 300 and the
    // pictures the 390 passed here, so the base plus "390" plus "/land.jpg" gives the address
    // below.
    const auto row = exclusiverows::makeRow(page->data->front(), exclusiverows::imageBase(*page), 390, 0);
    EXPECT_EQ(row.icon, "https://images.orvo.example/exclusive/300/icon.png");
    ASSERT_EQ(row.slideCount(), 1u);
    EXPECT_EQ(row.listImage->front(),
              (ImageDetailModel{"https://images.orvo.example/exclusive/390/land.jpg", 0, true}));
    // created_at is carried over as plain digits, not as a formatted date.
    EXPECT_EQ(row.time, "1765900000");
    EXPECT_EQ(row.desc, "");
    EXPECT_EQ(row.linkVideo, "");
    EXPECT_EQ(row.shareLink, "");
    EXPECT_EQ(row.isLandscape, false);
    EXPECT_EQ(row.image, std::nullopt);
    EXPECT_EQ(row.maxHeight, 0);

    // Without meta the base is "-"; a video item without its picture ends in "-".
    const auto bare = decodePage(itemJson("episode", "[]"), false);
    ASSERT_TRUE(bare.has_value());
    const auto bareRow = exclusiverows::makeRow(bare->data->front(), exclusiverows::imageBase(*bare), 390, 0);
    EXPECT_EQ(bareRow.icon, "-300/icon.png");
    // The base "-", the width "390" and the missing picture's "-" join to "-390-".
    EXPECT_EQ(bareRow.listImage->front().pathImage, "-390-");
}

TEST(ExclusiveRecordsTest, MenuItemsAreTheSameByPositionAndTitleAndOrderedByPosition) {
    const ImageItem news{1, "News", "a.png", 3};
    EXPECT_EQ(news, (ImageItem{1, "News", "b.png", 9}));
    EXPECT_NE(news, (ImageItem{1, "Music", "a.png", 3}));
    EXPECT_NE(news, (ImageItem{1, std::nullopt, "a.png", 3}));
    EXPECT_EQ((ImageItem{1, std::nullopt, {}, 0}), (ImageItem{1, std::nullopt, {}, 2}));
    const ImageItem music{1, "Music", {}, 0};
    // Order looks at the position alone while equality also looks at the title. Two items at
    // position 1 with different titles are therefore neither less nor greater, and both <= and >=
    // hold although they are not equal.
    EXPECT_FALSE(news < music);
    EXPECT_FALSE(news > music);
    EXPECT_TRUE(news <= music && news >= music);
    EXPECT_LT(news, (ImageItem{2, "A", {}, 0}));
    // Equal items must hash alike, so the hash cannot depend on the picture or the last number,
    // which differ here.
    EXPECT_EQ(std::hash<ImageItem>{}(news), std::hash<ImageItem>{}(ImageItem{1, "News", {}, 7}));
}

class ExclusiveRowBuildingTest : public support::AppServiceFixture {
protected:
    // Runs buildRows to its end and returns the rows. The check straight after the call proves
    // that the callback did not run within it; the loop then turns until the rows are there. An
    // empty result can also mean that the wait ran out, which the second check reports.
    std::vector<ExclusiveDataModel> build(const ExclusiveModel& page) {
        std::optional<std::vector<ExclusiveDataModel>> rows;
        exclusiverows::buildRows(page, 390,
                                 [&](std::vector<ExclusiveDataModel> built) { rows = std::move(built); });
        EXPECT_FALSE(rows.has_value()) << "rows are handed over later, on the main queue";
        EXPECT_TRUE(loop().runUntil([&] { return rows.has_value(); }, support::kWaitTimeoutSeconds));
        return rows.value_or(std::vector<ExclusiveDataModel>{});
    }
};

TEST_F(ExclusiveRowBuildingTest, PhotoRowsAreAsHighAsTheirTallestPhotoAtTheScreenWidth) {
    demo().addRoute("GET", "/exclusive/390/broken.jpg", demo_service::Response::text("", 404));
    // The fixture photos are 320 × 180 (wide), 300 × 400 (tall) and 240 × 240 (square) pixels.
    const struct {
        const char* name;
        std::string images;
        std::size_t slides;
        double maxHeight;
    } cases[] = {
        {"three photos", R"(["/photo-wide.png","/photo-tall.png","/photo-square.png"])", 3, 520},
        {"one wide photo", R"(["/photo-wide.png"])", 1, 219.375},
        {"nothing measured", R"(["/broken.jpg"])", 1, 200},
        {"no photos", "[]", 1, 0},
    };
    // One page holds the items of all cases in table order, so rows[i] belongs to cases[i]; the
    // episode is added last and becomes rows[4].
    std::string items;
    for (const auto& c : cases) {
        items += (items.empty() ? "" : ",") + itemJson("photo", c.images);
    }
    items += "," + itemJson("episode", R"(["/photo-tall.png"])");
    const auto page = decodePage(items);
    ASSERT_TRUE(page.has_value());
    const auto rows = build(*page);
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(rows[i].slideCount(), cases[i].slides);
        EXPECT_DOUBLE_EQ(rows[i].maxHeight, cases[i].maxHeight);
    }
    EXPECT_EQ(rows[0].listImage->at(1),
              (ImageDetailModel{"https://images.orvo.example/exclusive/390/photo-tall.png", 0, false}));
    // A photo item without photos gets the same single slide, marked as video, as an episode does.
    EXPECT_TRUE(rows[3].listImage->front().isVideo);
    // A video item with images shows its landscape picture and measures nothing.
    EXPECT_TRUE(rows[4].listImage->front().isVideo);
    EXPECT_EQ(rows[4].maxHeight, 0);
}

TEST_F(ExclusiveRowBuildingTest, APageWithoutItemsOrAddressesStillEnds) {
    const auto empty = kits::json::decode<ExclusiveModel>("{\"data\":null," + kOk + "}");
    ASSERT_TRUE(empty.ok());
    // An empty page must still call back with an empty list, otherwise build would wait until its
    // time ran out.
    EXPECT_TRUE(build(empty.value()).empty());
    // Without meta the photo addresses ("-390/…") form no URL: the probe fails, the row stays.
    const auto bare = decodePage(itemJson("photo", R"(["/photo-tall.png"])"), false);
    ASSERT_TRUE(bare.has_value());
    const auto rows = build(*bare);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].listImage->front().pathImage, "-390/photo-tall.png");
    // 200 is the height of a row whose photos could not be measured.
    EXPECT_EQ(rows[0].maxHeight, 200);
}

} // namespace
} // namespace orvo
