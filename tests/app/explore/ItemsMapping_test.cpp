/*
 * Checks how service models become the items a grid shows: picture addresses joined from parts,
 * titles and descriptions chosen by category, and photo hits without pictures left out. Small
 * builders fill the models in memory, and each test maps one and compares the result, with no
 * request or view involved. The builders give the picture and title fields different values, so a
 * result reveals which field it was taken from.
 */
#include "Classes/UI/Explore/Items/ItemsMapping.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

using namespace itemsmapping;

MetaRecommendationModel meta(std::string imagePath) {
    MetaRecommendationModel m;
    m.imagePath = std::move(imagePath);
    return m;
}

ItemGenreCategoryModel genreItem(std::optional<std::string> image) {
    ItemGenreCategoryModel item;
    item.id = 7;
    item.title = "Harbour";
    item.iconImage = "/icon.jpg";
    item.potraitImage = "/poster.jpg";
    item.image = std::move(image);
    item.programId = 70;
    item.programTitle = "Harbour Lights";
    return item;
}

ItemSearchResultModel hit(std::int64_t id, std::optional<std::vector<std::string>> pictures) {
    ItemSearchResultModel item;
    item.id = id;
    // Ten times the id, so that a mapping that mixes up the two numbers shows. The title stays
    // unset here, which the programme search test relies on.
    item.programId = id * 10;
    item.programTitle = "P" + std::to_string(id);
    item.iconImage = "/icon.jpg";
    item.potraitImage = "/poster.jpg";
    item.releaseDate = 99;
    item.subImageArray = std::move(pictures);
    return item;
}

TEST(ItemsMappingTest, PictureAddressesFallBackToAHyphen) {
    EXPECT_EQ(pictureAddress("https://i.example/", "300", "/a.jpg"), "https://i.example/300/a.jpg");
    // A missing part becomes "-" in its own place and no separator is added: "-" + "300" +
    // "/a.jpg".
    EXPECT_EQ(pictureAddress(std::nullopt, "300", "/a.jpg"), "-300/a.jpg");
    EXPECT_EQ(pictureAddress("https://i.example/", "375", std::nullopt), "https://i.example/375-");
}

TEST(ItemsMappingTest, GenreItemsMapByCategory) {
    GenreCategoryModel model;
    model.meta = meta("https://i.example/");
    // The first item's image holds two paths joined by a comma, which split into a gallery of two.
    // A single path without a comma gives an empty gallery, not a gallery of one.
    model.data = {genreItem("/a.jpg,/b.jpg"), genreItem("/single.jpg")};
    const auto photos = genreItems(model, "photo");
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(photos[0].image, "https://i.example/300/icon.jpg");
    EXPECT_EQ(photos[0].title, "Harbour Lights");
    EXPECT_EQ(*photos[0].listImage,
              (std::vector<std::string>{"https://i.example/300/a.jpg", "https://i.example/300/b.jpg"}));
    EXPECT_TRUE(photos[1].listImage->empty());
    EXPECT_TRUE(photos[0].itemGenreCategory.has_value());

    const struct {
        const char* category;
        std::optional<std::string> desc;
    } cases[] = {{"episode", "Harbour Lights"},
                 {"extra", "Harbour Lights"},
                 {"clip", "Harbour Lights"},
                 {"program", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        const auto items = genreItems(model, c.category);
        EXPECT_EQ(items[0].image, "https://i.example/300/poster.jpg");
        EXPECT_EQ(items[0].title, "Harbour");
        EXPECT_EQ(items[0].programId, 70);
        EXPECT_EQ(items[0].desc, c.desc);
    }
}

TEST(ItemsMappingTest, RecommendationsWithoutMetaOrTitle) {
    RecommendationModel model;
    ItemRecommendationModel item;
    item.id = 4;
    model.data = {item};
    const auto items = recommendations(model);
    ASSERT_EQ(items.size(), 1u);
    // Neither the base address nor the item's picture is set, so both ends fall back: "-" + "300"
    // + "-".
    EXPECT_EQ(items[0].image, "-300-");
    EXPECT_EQ(items[0].title, "-");
    EXPECT_FALSE(items[0].programId.has_value());
}

TEST(ItemsMappingTest, PhotoSearchHitsUseScreenWidthPicturesAndSkipEmptyGalleries) {
    ExploreSearchResultModel model;
    model.meta = MetaExploreSearchModel{{}, "https://i.example/", "v"};
    model.data = {hit(1, std::vector<std::string>{"/a.jpg", "/b.jpg"}), hit(2, std::vector<std::string>{}),
                  hit(3, std::nullopt), hit(4, std::vector<std::string>{"/c.jpg"})};
    // One group comes back per hit, even for hits 2 and 3 without pictures, so that heights can be
    // matched by position. Hit 4 therefore takes the height at index 3, 320, although it ends up
    // second among the items.
    const auto pictures = photoSearchPictures(model, 375);
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0],
              (std::vector<std::string>{"https://i.example/375/a.jpg", "https://i.example/375/b.jpg"}));
    const auto items = photoSearchResults(model, 375, {480, 0, 0, 320});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 1);
    EXPECT_EQ(items[0].image, "https://i.example/375/a.jpg");
    EXPECT_EQ(items[0].maxHeight, 480);
    EXPECT_EQ(items[0].releaseDate, 99);
    EXPECT_EQ(items[0].desc, "");
    EXPECT_EQ(items[1].id, 4);
    EXPECT_EQ(items[1].maxHeight, 320);
}

TEST(ItemsMappingTest, ProgrammeSearchHitsKeepTheirLabel) {
    ExploreSearchResultModel model;
    auto labelled = hit(1, std::nullopt);
    labelled.label = "NEW";
    labelled.title = "Harbour";
    model.data = {labelled, hit(2, std::nullopt)};
    const auto items = searchResults(model);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].label, "NEW");
    EXPECT_EQ(items[0].title, "Harbour");
    EXPECT_EQ(items[1].label, "");
    // A missing title becomes a hyphen even though the hit has a programme title to offer.
    EXPECT_EQ(items[1].title, "-");
    EXPECT_EQ(items[1].programTitle, "P2");
}

} // namespace
} // namespace orvo
