/*
 * Passes episode and homepage answers to CoreDataUtil and reads the stored rows back through
 * Episode and HomePageEntity. The tests pin down how picture addresses are put together, which
 * fallbacks replace missing values and which items count as already stored. Episodes are unique by
 * their id, homepage items by the pair of homepage id and content id, and in both cases the first
 * stored values win. Dates come from the fixture's virtual clock.
 */
#include "CacheFixture.hpp"

#include "Core/Storage/Episode.hpp"

namespace orvo::cache_test {
namespace {

// Queries the managed context directly and sorts by episodeId, so the tests can address rows by
// index whatever order they were inserted in.
std::vector<Episode> storedEpisodes(CoreDataUtil& util) {
    std::vector<Episode> episodes;
    auto request = Episode::fetchRequest();
    request.sortDescriptors = {{"episodeId"}};
    for (const auto& object : util.manageContext()->fetch(request).value()) {
        episodes.emplace_back(object);
    }
    return episodes;
}

// The meta block is present even when imagePath is empty; homePage() below differs by leaving the
// whole block out.
EpisodeModel episodePage(std::optional<std::string> imagePath, std::vector<DataEpisode> items) {
    EpisodeModel model;
    model.meta.imagePath = std::move(imagePath);
    model.data = std::move(items);
    return model;
}

using EpisodeCacheTest = CacheTest;

TEST_F(EpisodeCacheTest, EpisodesAreStoredWithFullPictureAddressesAndDefaults) {
    // The values are positional: id 7, programme id 42, then title, portrait and landscape paths,
    // and summary; season 2 and episode 3 come after "Show".
    DataEpisode full{7,      42, "Pilot", "/p/7.jpg",         "/l/7.jpg", "It begins",
                     "Show", 2,  3,       "https://v/7.m3u8", "s"};
    DataEpisode bare;
    // Apart from the id, this item keeps its defaults, so its row shows the fallback for a missing
    // value.
    bare.id = 8;
    util().saveEpisodes("Episode", episodePage("https://img.example/", {full, bare}));

    relaunch();
    auto episodes = storedEpisodes(util());
    ASSERT_EQ(episodes.size(), 2u);
    const auto& first = episodes[0];
    EXPECT_EQ(first.episodeId(), 7);
    EXPECT_EQ(first.programId(), 42);
    EXPECT_EQ(first.title(), "Pilot");
    EXPECT_EQ(first.portraitImage(), "https://img.example/200/p/7.jpg");
    EXPECT_EQ(first.landscapeImage(), "https://img.example/200/l/7.jpg");
    EXPECT_EQ(first.summary(), "It begins");
    EXPECT_EQ(first.season(), 2);
    EXPECT_EQ(first.episode(), 3);
    EXPECT_EQ(first.linkVideo(), "https://v/7.m3u8");

    const auto& second = episodes[1];
    EXPECT_EQ(second.programId(), 0);
    EXPECT_EQ(second.title(), "");
    // A missing picture path is replaced by "-", so the address ends in "200-".
    EXPECT_EQ(second.portraitImage(), "https://img.example/200-");
    EXPECT_EQ(second.summary(), "");
    // Asks the underlying object rather than the typed accessor, to tell a stored 0 from an
    // attribute without a value.
    EXPECT_EQ(second.object()->integerValue("season"), 0) << "stored as 0, not left empty";
    EXPECT_EQ(second.object()->integerValue("episode"), 0);
    EXPECT_EQ(second.linkVideo(), "");
}

TEST_F(EpisodeCacheTest, AStoredIdKeepsItsFirstValues) {
    DataEpisode original{5, 1, "First title", {}, {}, {}, {}, 1, 1, {}, {}};
    util().saveEpisodes("Episode", episodePage("b", {original}));
    DataEpisode changed = original;
    changed.title = "Changed title";
    DataEpisode noId1;
    noId1.title = "no id 1";
    DataEpisode noId2;
    noId2.title = "no id 2";
    // Within one page too: an item is checked against the rows inserted before it.
    util().saveEpisodes("Episode", episodePage(std::nullopt, {changed, noId1, noId2, changed}));

    auto episodes = storedEpisodes(util());
    ASSERT_EQ(episodes.size(), 2u);
    EXPECT_EQ(episodes[0].episodeId(), 0);
    EXPECT_EQ(episodes[0].title(), "no id 1");
    // Both the image path and the picture path fall back to "-", giving "-" + "200" + "-".
    EXPECT_EQ(episodes[0].portraitImage(), "-200-") << "no meta image path";
    EXPECT_EQ(episodes[1].title(), "First title");
}

TEST_F(EpisodeCacheTest, AnAnswerWithoutDataStoresNothing) {
    util().saveEpisodes("Episode", episodePage("b", {}));
    EpisodeModel none;
    // Covers a model whose data was never assigned, next to the explicitly empty list above.
    util().saveEpisodes("Episode", none);
    EXPECT_TRUE(storedEpisodes(util()).empty());
}

// Either id may be left out, to exercise the fallback to 0 or the homepage id supplied by the
// caller.
ItemHomePageContentModel homeItem(std::optional<std::int64_t> homepageId,
                                  std::optional<std::int64_t> contentId, std::string title) {
    ItemHomePageContentModel item;
    item.homepageId = homepageId;
    item.contentId = contentId;
    item.contentTitle = std::move(title);
    return item;
}

HomePageContentModel homePage(std::optional<std::string> imagePath,
                              std::vector<ItemHomePageContentModel> items) {
    HomePageContentModel model;
    // Without an image path the meta block itself stays absent, so callers of this helper can test
    // that case with nullopt.
    if (imagePath) {
        model.meta = MetaHomePageModel{std::nullopt, *imagePath, std::nullopt};
    }
    model.data = std::move(items);
    return model;
}

std::vector<std::string> titles(const std::vector<HomePageEntity>& rows) {
    std::vector<std::string> result;
    for (const auto& row : rows) {
        result.push_back(row.contentTitle().value_or("<none>"));
    }
    return result;
}

using HomePageCacheTest = CacheTest;

TEST_F(HomePageCacheTest, EveryFieldIsStoredAndReadBack) {
    // The numbers differ from one another, and so do the texts, so a mapping that mixes up two
    // fields of the same type fails the comparison.
    ItemHomePageContentModel item;
    item.homepageId = 12;
    item.contentId = 34;
    item.contentType = "episode";
    item.sorting = 5;
    item.programTitle = "Programme";
    item.programId = 56;
    item.genre = "Drama";
    item.contentTitle = "Title";
    item.potraitImage = "/p.jpg";
    item.landscapeImage = "/l.jpg";
    item.releaseDate = "2023-01-01";
    item.iconImage = "icon.png";
    item.summary = "Sum";
    item.duration = 3600;
    item.season = 2;
    item.episode = 9;
    item.link = "orvo://x";
    item.startDate = "2023-02-02";
    item.mandatoryLogin = 1;
    item.displayType = "portrait";
    item.terms = "Terms";
    item.releaseDateQuiz = 77;
    item.currentDate = 88;
    util().saveHomePageContents("HomePageEntity", homePage("https://img/", {item}));

    // Forces the read below to go through the store file instead of objects still held in memory.
    relaunch();
    auto rows = util().getHomePageContents(12);
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.homepageId(), 12);
    EXPECT_EQ(row.contentId(), 34);
    EXPECT_EQ(row.contentType(), "episode");
    EXPECT_EQ(row.sorting(), 5);
    EXPECT_EQ(row.programTitle(), "Programme");
    EXPECT_EQ(row.programId(), 56);
    EXPECT_EQ(row.genre(), "Drama");
    EXPECT_EQ(row.contentTitle(), "Title");
    // Homepage pictures use "500" between image path and picture path, where episodes use "200".
    EXPECT_EQ(row.portraitImage(), "https://img/500/p.jpg");
    EXPECT_EQ(row.landscapeImage(), "https://img/500/l.jpg");
    EXPECT_EQ(row.releaseDate(), "2023-01-01");
    // The icon is stored as given, without the image path or a size in front.
    EXPECT_EQ(row.iconImage(), "icon.png");
    EXPECT_EQ(row.summary(), "Sum");
    EXPECT_EQ(row.duration(), 3600);
    EXPECT_EQ(row.season(), 2);
    EXPECT_EQ(row.episode(), 9);
    EXPECT_EQ(row.link(), "orvo://x");
    EXPECT_EQ(row.startDate(), "2023-02-02");
    EXPECT_EQ(row.mandatoryLogin(), 1);
    EXPECT_EQ(row.displayType(), "portrait");
    EXPECT_EQ(row.terms(), "Terms");
    EXPECT_EQ(row.releaseDateQuiz(), 77);
    EXPECT_EQ(row.currentDate(), 88);
    // The creation date is not part of the item; it is the virtual clock's time at the save.
    EXPECT_EQ(row.createDate(), platform::Date{1700000000.0});
}

TEST_F(HomePageCacheTest, MissingFieldsTakeTheirFallbacks) {
    util().saveHomePageContents("HomePageEntity", homePage(std::nullopt, {homeItem(3, {}, "bare")}));
    // This item has no homepage id and takes the 3 passed as the last argument. Its content id 1
    // differs from the 0 that the bare item falls back to, so both rows are kept.
    util().saveHomePageContentsForHomepage("HomePageEntity", homePage("i/", {homeItem({}, 1, "custom")}), 3);
    auto rows = util().getHomePageContents(3);
    ASSERT_EQ(rows.size(), 2u);
    const auto& bare = rows[0];
    EXPECT_EQ(bare.contentId(), 0);
    EXPECT_EQ(bare.object()->integerValue("sorting"), 0);
    EXPECT_EQ(bare.object()->integerValue("duration"), 0);
    EXPECT_EQ(bare.object()->integerValue("mandatoryLogin"), 0);
    EXPECT_EQ(bare.contentType(), "");
    EXPECT_EQ(bare.terms(), "");
    // With no meta block the image path becomes "-", and so does the missing picture path: "-" +
    // "500" + "-".
    EXPECT_EQ(bare.portraitImage(), "-500-") << "no meta block";
    EXPECT_EQ(rows[1].object()->integerValue("sorting"), 0);
    EXPECT_EQ(rows[1].landscapeImage(), "i/500-");
}

TEST_F(HomePageCacheTest, ThePairOfIdsKeepsItemsUnique) {
    util().saveHomePageContents("HomePageEntity",
                                homePage("i/", {homeItem(1, 10, "a"), homeItem(1, 11, "b")}));
    // The pair (1, 10) exists, so its changed title is dropped. (2, 10) shares just the content id
    // and is new. The first (1, 12) is stored, and the second then finds it and is skipped.
    util().saveHomePageContents("HomePageEntity",
                                homePage("i/", {homeItem(1, 10, "a changed"), homeItem(2, 10, "other page"),
                                                homeItem(1, 12, "c"), homeItem(1, 12, "c again")}));
    EXPECT_EQ(titles(util().getHomePageContents(1)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(titles(util().getHomePageContents(2)), std::vector<std::string>{"other page"});
    EXPECT_TRUE(util().isHomePageContentSaved("HomePageEntity", 1, 11));
    // The ids 2 and 11 both occur, but in different rows, so the pair does not count as saved.
    EXPECT_FALSE(util().isHomePageContentSaved("HomePageEntity", 2, 11));
    // isDataExist matches a single attribute, whatever homepage the row belongs to.
    EXPECT_TRUE(util().isDataExist("HomePageEntity", "contentId", 12));
}

TEST_F(HomePageCacheTest, ACustomLineupIsStoredUnderTheGivenHomepage) {
    // The given homepage 7 replaces the item's own 99 as well as the missing id.
    util().saveHomePageContentsForHomepage("HomePageEntity",
                                           homePage("i/", {homeItem(99, 1, "x"), homeItem({}, 2, "y")}), 7);
    // The duplicate check also uses homepage 7, so content id 1 is found and "x" keeps its title.
    util().saveHomePageContentsForHomepage("HomePageEntity", homePage("i/", {homeItem(7, 1, "x again")}), 7);
    EXPECT_EQ(titles(util().getHomePageContents(7)), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(util().getHomePageContents(99).empty());
}

TEST_F(HomePageCacheTest, ContentsComeInInsertionOrder) {
    // Content ids 30, 10 and 20 are out of order on purpose: sorting by id would put "second"
    // first.
    util().saveHomePageContents("HomePageEntity",
                                homePage("i/", {homeItem(1, 30, "first"), homeItem(1, 10, "second")}));
    // The third row is created 60 seconds later, at 1700000060, and still comes after the two from
    // the first save.
    platform::RunLoop::main().advance(60);
    util().saveHomePageContents("HomePageEntity", homePage("i/", {homeItem(1, 20, "third")}));
    auto rows = util().getHomePageContents(1);
    EXPECT_EQ(titles(rows), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(rows[2].createDate(), platform::Date{1700000060.0});
}

} // namespace
} // namespace orvo::cache_test
