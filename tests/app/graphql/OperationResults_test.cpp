/*
 * Sends the app's queries to the fixture's demo server and reads the answers through the typed
 * result views, from the outer envelope down to single fields. Reads go through fragments() or a
 * type case, where a view tied to an object's kind is empty when __typename names another kind.
 * titleOf and titlesOf flatten a list of mixed items into plain strings, so a whole page can be
 * compared in one step, and expectTypedPage builds on them for the pages that share one layout.
 * The expected names, counts and ids belong to the data that server holds, so the two have to
 * change together.
 */
#include "AllOperations.hpp"
#include "FetchHelpers.hpp"

#include "support/AppServiceFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvo::graphql;
using graphql_test::fetchData;

// The display text of a lineup item, through whichever content view its query offers and its
// kind matches; absent when none does.
template <class Detail> std::optional<std::string> titleOf(const Detail& detail) {
    const auto views = detail.fragments();
    std::optional<std::string> title;
    // A view is used only when its wrapper, the wrapper's detail and the detail's data are all
    // present; otherwise title stays as it was. An item that matches a kind but carries no data
    // thus ends up without a title.
    const auto read = [&](const auto& wrapper, auto item) {
        if (wrapper && wrapper->detail() && wrapper->detail()->data()) {
            title = item(wrapper->detail()->data()->fragments());
        }
    };
    // Each test is made at compile time: a query that does not spread the fragment has no such
    // accessor, and the branch is dropped instead of failing to compile. That lets one template
    // serve the detail types of different queries.
    if constexpr (requires { views.contentTypeProgram(); })
        read(views.contentTypeProgram(), [](const auto& f) { return f.programData().title(); });
    if constexpr (requires { views.contentTypeEpisode(); })
        read(views.contentTypeEpisode(), [](const auto& f) { return f.episodeData().title(); });
    if constexpr (requires { views.contentTypeExtra(); })
        read(views.contentTypeExtra(), [](const auto& f) { return f.extraData().title(); });
    if constexpr (requires { views.contentTypeClip(); })
        read(views.contentTypeClip(), [](const auto& f) { return f.clipData().title(); });
    if constexpr (requires { views.contentTypeCatchUp(); })
        read(views.contentTypeCatchUp(), [](const auto& f) { return f.catchUpData().title(); });
    if constexpr (requires { views.contentTypeSpecial(); })
        read(views.contentTypeSpecial(), [](const auto& f) { return f.specialData().title(); });
    if constexpr (requires { views.contentTypeSeason(); })
        read(views.contentTypeSeason(), [](const auto& f) { return f.seasonData().title(); });
    if constexpr (requires { views.contentTypeLiveEvent(); })
        read(views.contentTypeLiveEvent(), [](const auto& f) { return f.liveEventData().title(); });
    if constexpr (requires { views.contentTypeEpg(); })
        read(views.contentTypeEpg(), [](const auto& f) { return f.liveEpgData().title(); });
    if constexpr (requires { views.contentTypeZapVideo(); })
        read(views.contentTypeZapVideo(), [](const auto& f) { return f.zapVideoDetailData().video_title(); });
    // A competition is shown by its permalink, so the page test for TypeLandscapeZapCompetition
    // expects a URL where the other pages expect titles.
    if constexpr (requires { views.contentTypeZapCompetition(); })
        read(views.contentTypeZapCompetition(),
             [](const auto& f) { return f.zapCompetitionDetailData().permalink(); });
    return title;
}

// Gives one string per element, so positions survive: "null" for a null element or an item without
// a detail, "-" for a detail that yields no title. An absent list gives an empty vector, the same
// as an empty list, so callers that care must check the list themselves.
template <class Item>
std::vector<std::string> titlesOf(const std::optional<std::vector<std::optional<Item>>>& items) {
    std::vector<std::string> titles;
    for (const auto& item : items.value_or(std::vector<std::optional<Item>>{})) {
        titles.push_back(item && item->content_type_detail()
                             ? titleOf(*item->content_type_detail()).value_or("-")
                             : "null");
    }
    return titles;
}

// Builds the titles the demo server is expected to give, counted from 1:
// numbered("TypeSquareMini", 2) gives "TypeSquareMini item 1" and "TypeSquareMini item 2".
std::vector<std::string> numbered(const std::string& operation, int count) {
    std::vector<std::string> titles;
    for (int k = 1; k <= count; ++k) {
        titles.push_back(operation + " item " + std::to_string(k));
    }
    return titles;
}

class OperationResultTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        // Built after the base set-up, anew for each test, with a null token callback: these tests
        // need no token.
        holder_ = std::make_unique<orvo::GraphQLNetwork>(platform::Bundle::main(), nullptr);
    }

    // Checks the page's status and paging, its items' titles and its continue-watching items.
    template <class Query>
    void expectTypedPage(const Query& query, const std::vector<std::string>& titles,
                         std::size_t continueWatching) {
        const auto data = fetchData(*holder_, query);
        const auto contents = data.lineup_contents();
        // A fatal assertion here leaves just this helper, not the calling test, so later pages are
        // still checked; the operation name tells which one failed.
        ASSERT_TRUE(contents) << query.operationName();
        EXPECT_EQ(contents->status()->fragments().statusData().code(), 0);
        EXPECT_EQ(
            contents->meta()->fragments().metaData().fragments().paginationData().pagination()->total_page(),
            3);
        EXPECT_EQ(titlesOf(contents->data()), titles) << query.operationName();
        // Queries without a continue-watching list skip this block at compile time, and their
        // continueWatching argument is then not looked at.
        if constexpr (requires { data.lineup_continue_watching(); }) {
            const auto watching = data.lineup_continue_watching()->data();
            ASSERT_EQ(watching->size(), continueWatching);
            if (continueWatching > 0) {
                const auto item = (*watching)[0]->fragments().continueWatchingData();
                EXPECT_EQ(item.title(), "Harbour Lights: The Storm");
                EXPECT_EQ(item.release_date(), 1709251200);
                EXPECT_EQ(item.premium(), false);
            }
        }
    }

    std::unique_ptr<orvo::GraphQLNetwork> holder_;
};

TEST_F(OperationResultTest, TypedLineupPagesReadEveryKindTheirQuerySpreads) {
    // The arguments after the query are the expected titles and the number of continue-watching
    // items. The first call expects "TypePortrait item 1" to "TypePortrait item 6" and one such
    // item.
    expectTypedPage(TypePortraitQuery(2, 78), numbered("TypePortrait", 6), 1);
    expectTypedPage(TypeLandscapeLargeQuery(2, 50), numbered("TypeLandscapeLarge", 7), 1);
    expectTypedPage(TypeLandscape219Query(2, 51), numbered("TypeLandscape219", 7), 1);
    expectTypedPage(TypeLandscapeMiniWtQuery(2, 52), numbered("TypeLandscapeMiniWt", 5), 1);
    expectTypedPage(TypeLandscapeMiniQuery(2, 53), numbered("TypeLandscapeMini", 6), 1);
    expectTypedPage(TypeSquareMiniQuery(2, 54), numbered("TypeSquareMini", 4), 1);
    expectTypedPage(TypeSquareQuery(2, 40), numbered("TypeSquare", 4), 1);
    expectTypedPage(TypeLandscapeMiniLiveQuery(2, 43), numbered("TypeLandscapeMiniLive", 1), 1);
    expectTypedPage(TypeLandscapeZapCompetitionQuery(2, 42), {"https://zap.orvo.example/competition/2421"},
                    0);
    // A kind the query does not spread has no view: its detail holds only __typename.
    auto largeWs = numbered("TypeLandscapeLargeWs", 2);
    largeWs.push_back("-");
    expectTypedPage(TypeLandscapeLargeWsQuery(2, 26), largeWs, 1);
    expectTypedPage(TypePortraitZapQuery(2, 41), {"TypePortraitZap item 1", "-"}, 0);
}

TEST_F(OperationResultTest, TheReadRulesHoldForAServerAnswer) {
    const auto data = fetchData(*holder_, TypePortraitQuery(1, 9001));
    // Copies the list out of the result, so the items can be read after the temporaries of this
    // expression are gone.
    const auto items = *data.lineup_contents()->data();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->id(), 1);
    EXPECT_FALSE(items[1]) << "a null element keeps its place";
    EXPECT_FALSE(items[2]->id()) << "an id sent as text reads as absent";
    EXPECT_EQ(items[2]->content_type_detail()->__typename(), "ContentTypeSeason");
    // Nothing but __typename is left in the map, so titleOf has no detail to read.
    EXPECT_EQ(items[2]->content_type_detail()->resultMap().size(), 1u);
    EXPECT_FALSE(titleOf(*items[2]->content_type_detail()));
    EXPECT_FALSE(titleOf(*items[3]->content_type_detail())) << "UnknownDetail matches no view";
    EXPECT_FALSE(
        data.lineup_contents()->meta()->fragments().metaData().fragments().paginationData().pagination());

    const auto watching = *data.lineup_continue_watching();
    EXPECT_FALSE(watching.data()) << "a list with a foreign element reads as absent";
    // The status beside the unreadable list is still there, so one bad field does not take its
    // siblings with it.
    EXPECT_EQ(watching.status()->fragments().statusData().code(), 1);
    EXPECT_EQ(watching.status()->fragments().statusData().message_client(), "Lineup unavailable");
}

TEST_F(OperationResultTest, HomeLineupsCarryTheFirstPageOfEveryKindOfLineup) {
    const auto page1 = fetchData(*holder_, HomePageLineupsQuery(1, 5)).lineups()->fragments().lineupsData();
    EXPECT_EQ(page1.meta()->fragments().metaData().fragments().paginationData().pagination()->total_page(),
              2);
    const auto lineups = *page1.data();
    ASSERT_EQ(lineups.size(), 6u) << "the fixture's first page ends with the story line-up lineup";
    EXPECT_EQ(lineups[5]->title(), "Behind the Scenes");
    EXPECT_EQ(lineups[0]->lineup_type(), "landscape_large_ws");
    EXPECT_EQ(lineups[0]->id(), 26);
    const auto live = lineups[0]->lineup_type_detail()->fragments().lineUpTypeDefaultFragment();
    // The view is dereferenced from here on, so the test stops if the lineup did not match the
    // default kind.
    ASSERT_TRUE(live);
    const auto liveItems = *live->detail()->data();
    EXPECT_EQ(titleOf(*liveItems[0]->content_type_detail()), "Evening News");
    EXPECT_EQ(liveItems[0]
                  ->content_type_detail()
                  ->fragments()
                  .contentTypeEpg()
                  ->detail()
                  ->data()
                  ->fragments()
                  .liveEpgData()
                  .is_live(),
              true);
    EXPECT_EQ(titleOf(*liveItems[1]->content_type_detail()), "Harbour Concert");
    // One list mixes several kinds of content; titlesOf picks the right view for each, so the
    // comparison checks order and kind together.
    EXPECT_EQ(
        titlesOf(lineups[1]->lineup_type_detail()->fragments().lineUpTypeDefaultFragment()->detail()->data()),
        (std::vector<std::string>{"Harbour Lights", "Harbour Lights: The Storm", "Best moments", "Making of",
                                  "Morning Show"}));

    const auto stories = lineups[2]->lineup_type_detail()->fragments();
    // A lineup detail matches the view of its own kind; the story lineup has no default view, and
    // its items are stories, not titled content.
    EXPECT_FALSE(stories.lineUpTypeDefaultFragment());
    EXPECT_EQ((*stories.lineUpTypeStoryFragment()->detail()->data())[0]->fragments().storyData().title(),
              "Harbour Lights");
    const auto tags =
        *lineups[3]->lineup_type_detail()->fragments().lineupTypeNewsTagarFragment()->detail()->data();
    EXPECT_EQ(tags[1]->fragments().newsTagarData().tag(), "Football");
    const auto news =
        *lineups[4]->lineup_type_detail()->fragments().lineUpTypeNewsRegroupingFragment()->detail()->data();
    EXPECT_EQ(news[1]->fragments().newsReGroupingData().subcategory_name(), "Weather");

    // The second page supplies the cases still to be read: a season, a zap video, a
    // continue-watching lineup and a lineup whose kind matches none of the views.
    const auto page2 =
        *fetchData(*holder_, HomePageLineupsQuery(2, 5)).lineups()->fragments().lineupsData().data();
    const auto square =
        *page2[0]->lineup_type_detail()->fragments().lineUpTypeDefaultFragment()->detail()->data();
    EXPECT_EQ(titleOf(*square[2]->content_type_detail()), "Tiny Trains, Season 2");
    const auto zap =
        *page2[1]->lineup_type_detail()->fragments().lineUpTypeDefaultFragment()->detail()->data();
    const auto video = zap[0]
                           ->content_type_detail()
                           ->fragments()
                           .contentTypeZapVideo()
                           ->detail()
                           ->data()
                           ->fragments()
                           .zapVideoDetailData();
    EXPECT_EQ(video.contestant()->display_name(), "Dina");
    EXPECT_EQ(video.views(), 2301);
    const auto watching = page2[3]->lineup_type_detail()->fragments().lineupTypeContinueWatchingFragment();
    EXPECT_EQ((*watching->detail()->data())[0]->fragments().continueWatchingData().last_duration(), 1320);
    // The lineup itself is present while its five views are empty, so code that tries the views in
    // turn has to allow for no match.
    const auto unknown = page2[5]->lineup_type_detail()->fragments();
    EXPECT_FALSE(unknown.lineUpTypeDefaultFragment() || unknown.lineUpTypeStoryFragment() ||
                 unknown.lineupTypeNewsTagarFragment() || unknown.lineUpTypeNewsRegroupingFragment() ||
                 unknown.lineupTypeContinueWatchingFragment());

    const auto category =
        fetchData(*holder_, CategoryLineupsQuery(2, 1, 5)).lineups()->fragments().lineupsData();
    EXPECT_EQ(category.data()->size(), 2u);
}

TEST_F(OperationResultTest, LineupContentsReadEveryKindIncludingNewsContent) {
    // The middle variable is left out with nullopt, and the contents still come back. The fields
    // are reached through one fragment, lineupContentData, not through the envelope directly.
    const auto contents = fetchData(*holder_, HomePageLineupContentsQuery(1, std::nullopt, 27))
                              .lineup_contents()
                              ->fragments()
                              .lineupContentData();
    const auto items = *contents.data();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(titlesOf(contents.data()),
              (std::vector<std::string>{"Quiz Night", "Late News", "Skate trick", "-"}));
    EXPECT_EQ(items[1]->service(), "live");
    // Explains the "-" above: the item arrived with its kind, but titleOf has no branch for news
    // content.
    EXPECT_EQ(items[3]->content_type_detail()->__typename(), "ContentTypeNewsContent");
    EXPECT_EQ(contents.meta()->fragments().metaData().image_path(), "https://static.orvo.example/images/");
}

TEST_F(OperationResultTest, NewsTagarReadsTheHashtagDetailThroughItsTypeCase) {
    const auto lineups = *fetchData(*holder_, NewsTagarQuery()).lineups()->data();
    ASSERT_EQ(lineups.size(), 3u);
    // Reads through a type case instead of fragments(): the accessor gives a typed object when
    // __typename fits and nothing otherwise. The assertion protects the dereferences that follow.
    const auto tags = lineups[0]->lineup_type_detail()->asLineupTypeNewsTagar();
    ASSERT_TRUE(tags);
    const auto first = (*tags->detail()->data())[0]->fragments().typeNewsTagar();
    EXPECT_EQ(first.tag(), "Election");
    EXPECT_EQ(first.count(), 120);
    EXPECT_FALSE(lineups[1]->lineup_type_detail()->asLineupTypeNewsTagar());
    EXPECT_EQ(lineups[1]->lineup_type_detail()->resultMap().size(), 1u);
    EXPECT_FALSE(lineups[2]);
}

TEST_F(OperationResultTest, BannersAndCategoriesReadThroughTheirFragments) {
    const auto banners = fetchData(*holder_, HomePageBannersQuery()).banners();
    EXPECT_EQ(banners->status()->fragments().statusData().code(), 0);
    const auto items = *banners->data();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->fragments().bannerData().title(), "The Long Road");
    EXPECT_EQ(items[2]->fragments().bannerData().wording_button(), "Watch now");
    EXPECT_EQ(fetchData(*holder_, BannerCategoryQuery(2, 1, 5)).banners()->data()->size(), 2u);

    const auto categories =
        *fetchData(*holder_, HomePageCategoriesQuery(1, 5)).categories()->fragments().categoriesData().data();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->is_active(), 1);
    // Two levels of lists: a category has story groups, and a group has its own story list, whose
    // second entry is read below.
    const auto group = (*categories[0]->stories()->fragments().storiesData().data())[0];
    EXPECT_EQ((*group->story())[1]->fragments().storyDetail().bg_type(), "video");
    EXPECT_EQ((*categories[0]->sub_category()->fragments().subCategories().data())[1]
                  ->fragments()
                  .subCategoryData()
                  .name(),
              "Comedy");
    // The two nested objects are absent independently: the second category lacks stories but has
    // sub-categories, and the third lacks sub-categories.
    EXPECT_FALSE(categories[1]->stories());
    EXPECT_TRUE(categories[1]->sub_category());
    EXPECT_FALSE(categories[2]->sub_category());

    // Sub-categories come back through the same categoriesData fragment as the categories above,
    // so a change to that fragment touches both queries.
    const auto sub =
        fetchData(*holder_, SubCategoriesQuery(2, 1, 5)).sub_categories()->fragments().categoriesData();
    EXPECT_EQ((*sub.data())[1]->name(), "Romance");
}

TEST_F(OperationResultTest, StoriesReadTheirGroupsAndSnaps) {
    const auto all = *fetchData(*holder_, StoryQuery()).stories()->data();
    ASSERT_EQ(all.size(), 3u);
    const auto group = all[0]->fragments().storyData();
    const auto snaps = *group.story();
    ASSERT_EQ(snaps.size(), 2u);
    const auto video = snaps[1]->fragments().storyDetailData();
    EXPECT_EQ(video.link_video(), "https://stream.orvo.example/vod/demo/demo-720p.m3u8");
    // Stays text here, whereas release_date of a continue-watching item is a number.
    EXPECT_EQ(video.release_date(), "2024-03-14");
    EXPECT_EQ(video.color_code(), "#E50914");
    // The first snap has no video link, and that reads as absent rather than as an empty string.
    EXPECT_FALSE(snaps[0]->fragments().storyDetailData().link_video());

    EXPECT_EQ(fetchData(*holder_, StoryCategoryQuery(2, 1, 5)).stories()->data()->size(), 1u);
    const auto lineup = fetchData(*holder_, TypePortraitShortQuery(2, 31)).lineup_stories();
    EXPECT_EQ(lineup->data()->size(), 2u);
    EXPECT_EQ(
        lineup->meta()->fragments().metaData().fragments().paginationData().pagination()->current_page(), 2);
}

TEST_F(OperationResultTest, NewsPagesReadTagsAndArticles) {
    const auto tags = *fetchData(*holder_, TypeTagarQuery(2, 76)).lineup_news_tagars()->data();
    EXPECT_EQ(tags[0]->fragments().newsTagarData().permalink(), "https://news.orvo.example/tag/election");
    const auto square =
        *fetchData(*holder_, TypeSquareListNewsQuery(2, 60)).lineup_news_regroupings()->data();
    EXPECT_EQ(square[0]->fragments().newsReGroupingData().title(), "Markets close higher");
    const auto landscape =
        *fetchData(*holder_, TypeLandscapeNewsQuery(2, 77)).lineup_news_regroupings()->data();
    // Both regrouping queries, square list and landscape, give articles through the same
    // newsReGroupingData fragment.
    const auto article = landscape[1]->fragments().newsReGroupingData();
    EXPECT_EQ(article.subcategory_id(), 12);
    EXPECT_EQ(article.publish_date(), "2024-03-14 08:30:00");
    EXPECT_EQ(article.cover(), "news/cover/922.jpg");
}

} // namespace
