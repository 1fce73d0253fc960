/*
 * Builds result objects by hand, without any network, and checks that the typed layer and the map
 * beneath it agree. make() writes a complete map with __typename in front; accessors and fragment
 * views read from such a map; setters and the modify_ functions change it. Views that depend on a
 * kind are decided by __typename, so some tests hand in a map with little else. Changes to a view
 * reach its owner when the view is written back, by set_fragments or at the end of a modify_ call.
 */
#include "AllOperations.hpp"

#include "GraphQL/Fragments/VideoStatus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvo::graphql;
using kits::graphql::ResultList;
using kits::graphql::ResultMap;
using kits::graphql::Value;

// The keys of a map in insertion order.
std::vector<std::string> keysOf(const ResultMap& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map.entries()) {
        keys.push_back(entry.key);
    }
    return keys;
}

// Counts entries that are present with a null value, at the top level only; a missing key adds
// nothing. That difference lets the tests tell a full map with nulls from a short one: a map of
// __typename and a null detail gives 1.
std::size_t nullCount(const ResultMap& map) {
    std::size_t nulls = 0;
    for (const auto& entry : map.entries()) {
        nulls += entry.value.isNull() ? 1 : 0;
    }
    return nulls;
}

TEST(ConvenienceInitialiserTest, WritesTypenameFirstAndEveryFieldNullWhereAbsent) {
    struct Case {
        const char* name;
        ResultMap map;
        const char* typeName;
        std::size_t size;
    };
    // The size counts __typename as well, so StatusData with 4 has three fields of its own. Adding
    // a field to one of these selections means raising its number here.
    const Case cases[] = {
        {"StatusData", StatusData::make().resultMap(), "Status", 4},
        {"envelope Status", TypeSquareQuery::Data::LineupContent::Status::make().resultMap(), "Status", 4},
        {"PaginationData", PaginationData::make().resultMap(), "Meta", 2},
        {"BannerData", BannerData::make().resultMap(), "BannerData", 13},
        {"ProgramData", ProgramData::make().resultMap(), "ProgramData", 14},
        {"catch-up Datum", ContentTypeCatchUp::Detail::Datum::make().resultMap(), "CatchUpData", 11},
        {"SeasonData", SeasonData::make().resultMap(), "SeasonData", 13},
        {"LiveEpgData", LiveEpgData::make().resultMap(), "LiveEPGData", 20},
        {"NewsReGroupingData", NewsReGroupingData::make().resultMap(), "NewsReGroupingData", 11},
        {"StoryData", StoryData::make().resultMap(), "StoryData", 7},
        {"StoryDetailData", StoryDetailData::make().resultMap(), "StoryDetail", 15},
        {"StoryData.Story", StoryData::Story::make().resultMap(), "StoryDetail", 15},
        {"LineupsData", LineupsData::make().resultMap(), "Lineups", 4},
        {"continue-watching Datum",
         TypePortraitQuery::Data::LineupContinueWatching::Datum::make().resultMap(), "ContinueWatchingData",
         21},
        {"VideoStatus", VideoStatus::make().resultMap(), "ZapVideoStat", 4},
        {"ContentTypeProgram", ContentTypeProgram::make().resultMap(), "ContentTypeProgram", 2},
        {"TypePortrait Data", TypePortraitQuery::Data::make().resultMap(), "Query", 3},
        {"TypeLandscapeZapCompetition Data", TypeLandscapeZapCompetitionQuery::Data::make().resultMap(),
         "Query", 2},
        {"TypeNewsTagar item",
         NewsTagarQuery::Data::Lineup::Datum::LineupTypeDetail::AsLineupTypeNewsTagar::Detail::Datum::make()
             .resultMap(),
         "NewsTagarData", 4},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.map.empty()) << c.name;
        EXPECT_EQ(c.map.entries().front().key, "__typename") << c.name;
        EXPECT_EQ(c.map.entries().front().value, Value(c.typeName)) << c.name;
        EXPECT_EQ(c.map.size(), c.size) << c.name;
        // With nothing passed in, all keys but __typename must be there and null: for BannerData
        // that is 13 entries and 12 nulls.
        EXPECT_EQ(nullCount(c.map), c.size - 1) << c.name;
    }
}

TEST(ConvenienceInitialiserTest, ParametersFollowTheSelectionOrder) {
    EXPECT_EQ(
        keysOf(EpisodeData::make().resultMap()),
        (std::vector<std::string>{"__typename", "deeplink", "id", "landscape_image", "medium_landscape_image",
                                  "permalink", "portrait_image", "square_image", "summary", "type", "title",
                                  "label", "premium", "expired_in"}));
    // A field selected twice is one parameter, at its first place.
    EXPECT_EQ(keysOf(SeasonData::make().resultMap())[3], "label");
}

TEST(ConvenienceInitialiserTest, StoresObjectsAndListsAsMaps) {
    const auto banner = BannerData::make({.id = 7, .title = "Harbour"});
    EXPECT_EQ(banner.id(), 7);
    EXPECT_EQ(banner.title(), "Harbour");
    EXPECT_FALSE(banner.summary());

    // The nullopt in the middle is stored as a null element, so the list keeps three places and id
    // 3 is still found at index 2.
    const auto story = StoryData::make(
        {.story = std::vector<std::optional<StoryData::Story>>{
             StoryData::Story::make({.id = 1}), std::nullopt, StoryData::Story::make({.id = 3})}});
    const auto stories = *story.story();
    ASSERT_EQ(stories.size(), 3u);
    EXPECT_FALSE(stories[1]);
    EXPECT_EQ(stories[2]->fragments().storyDetailData().id(), 3);

    // Passing a null data still creates the inner object, whose __typename, Stories, comes from
    // make() and not from the caller.
    const auto data = TypePortraitShortQuery::Data::make(
        {.lineup_stories = TypePortraitShortQuery::Data::LineupStory::make({.data = std::nullopt})});
    EXPECT_EQ(keysOf(data.resultMap()), (std::vector<std::string>{"__typename", "lineup_stories"}));
    EXPECT_EQ(data.lineup_stories()->__typename(), "Stories");
}

TEST(ConvenienceInitialiserTest, AWrapperBuildsTheSameMapAsItsFragment) {
    // A wrapper is the object type nested in a query; since its map equals the fragment's own, the
    // statusData view can read it without conversion.
    const auto status =
        TypePortraitQuery::Data::LineupContent::Status::make({.code = 0, .message_client = "Hi"});
    EXPECT_EQ(status.resultMap(), StatusData::make({.code = 0, .message_client = "Hi"}).resultMap());
    EXPECT_EQ(status.fragments().statusData().message_client(), "Hi");
}

// True when T has the factory. The call depends on T, so a type without it makes the concept false
// instead of breaking the build, which is what the negated checks below rely on.
template <class T>
concept HasProgramFactory = requires {
    T::makeContentTypeProgram();
};
template <class T>
concept HasCatchUpFactory = requires {
    T::makeContentTypeCatchUp();
};
template <class T>
concept HasZapVideoFactory = requires {
    T::makeContentTypeZAPVideo();
};
template <class T>
concept HasInitialiser = requires {
    T::make();
};

using SquareDetail = TypeSquareQuery::Data::LineupContent::Datum::ContentTypeDetail;
using CompetitionDetail = TypeLandscapeZapCompetitionQuery::Data::LineupContent::Datum::ContentTypeDetail;
using ZapDetail = TypePortraitZapQuery::Data::LineupContent::Datum::ContentTypeDetail;

// Factories exist only for the possible types that no spread covers.
static_assert(!HasProgramFactory<SquareDetail> && HasCatchUpFactory<SquareDetail>);
// The competition query does not spread zap videos, so the factory exists there; the portrait zap
// query does, so it has none.
static_assert(HasZapVideoFactory<CompetitionDetail> && !HasZapVideoFactory<ZapDetail>);
// No initialiser where a spread fragment holds objects or lists.
static_assert(!HasInitialiser<MetaData> && !HasInitialiser<TypeSquareQuery::Data::LineupContent::Metum>);
// The zap video data contains an object, contestant, so the type that spreads it has no make(),
// while the fragment that selects it directly does.
static_assert(!HasInitialiser<ContentTypeZapVideo::Detail::Datum> && HasInitialiser<ZapVideoDetailData>);
static_assert(!HasInitialiser<HomePageCategoriesQuery::Data::Category>);

TEST(FactoryTest, AnUncoveredPossibleTypeHoldsOnlyItsTypename) {
    const auto unknown = SquareDetail::makeUnknownDetail();
    EXPECT_EQ(unknown.resultMap(), (ResultMap{{"__typename", "UnknownDetail"}}));
    const auto views = unknown.fragments();
    EXPECT_FALSE(views.contentTypeProgram() || views.contentTypeEpisode() || views.contentTypeClip() ||
                 views.contentTypeExtra());

    const auto season = SquareDetail::makeContentTypeSeason();
    EXPECT_EQ(season.__typename(), "ContentTypeSeason");
}

TEST(FactoryTest, TheTypeCaseFactoryBuildsTheTypeCasesMap) {
    using Detail = NewsTagarQuery::Data::Lineup::Datum::LineupTypeDetail;
    const auto tagDetail = Detail::AsLineupTypeNewsTagar::Detail::make();
    const auto made = Detail::makeLineupTypeNewsTagar({.detail = tagDetail});
    EXPECT_EQ(made.resultMap(), Detail::AsLineupTypeNewsTagar::make({.detail = tagDetail}).resultMap());
    ASSERT_TRUE(made.asLineupTypeNewsTagar());
    EXPECT_EQ(made.asLineupTypeNewsTagar()->detail()->__typename(), "NewsTagars");
}

// One row of the table: a __typename and, per view, whether it should be present. The flags are
// filled by position and the ones left out become false, so {"ContentTypeEpisode", false, true}
// expects just the episode view. A new flag belongs at the end, or the existing rows shift.
struct ContentViewCase {
    const char* typeName;
    bool program, episode, extra, clip, catchUp, liveEvent, epg, special, season, zapCompetition, zapVideo;
};

class LineupContentViewTest : public ::testing::TestWithParam<ContentViewCase> {};

TEST_P(LineupContentViewTest, OnlyTheViewOfTheItemsKindIsPresent) {
    const auto& c = GetParam();
    // The map holds nothing but the kind, which shows that presence depends on __typename and not
    // on whether a detail came along.
    const LineupContentData::Datum::ContentTypeDetail detail(ResultMap{{"__typename", c.typeName}});
    const auto views = detail.fragments();
    EXPECT_EQ(views.contentTypeProgram().has_value(), c.program);
    EXPECT_EQ(views.contentTypeEpisode().has_value(), c.episode);
    EXPECT_EQ(views.contentTypeExtra().has_value(), c.extra);
    EXPECT_EQ(views.contentTypeClip().has_value(), c.clip);
    EXPECT_EQ(views.contentTypeCatchUp().has_value(), c.catchUp);
    EXPECT_EQ(views.contentTypeLiveEvent().has_value(), c.liveEvent);
    EXPECT_EQ(views.contentTypeEpg().has_value(), c.epg);
    EXPECT_EQ(views.contentTypeSpecial().has_value(), c.special);
    EXPECT_EQ(views.contentTypeSeason().has_value(), c.season);
    EXPECT_EQ(views.contentTypeZapCompetition().has_value(), c.zapCompetition);
    EXPECT_EQ(views.contentTypeZapVideo().has_value(), c.zapVideo);
}

// The last two kinds have no flags set: they must match no view. The lambda names each test after
// its kind, so the kinds must be unique and made of letters, digits or underscores to be valid
// test names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LineupContentViewTest,
    ::testing::Values(ContentViewCase{"ContentTypeProgram", true},
                      ContentViewCase{"ContentTypeEpisode", false, true},
                      ContentViewCase{"ContentTypeLiveEPG", false, false, false, false, false, false, true},
                      ContentViewCase{"ContentTypeZAPVideo", false, false, false, false, false, false, false,
                                      false, false, false, true},
                      ContentViewCase{"ContentTypeNewsContent"}, ContentViewCase{"UnknownDetail"}),
    [](const auto& info) { return std::string(info.param.typeName); });

TEST(LineupTypeViewTest, ALineupDetailAnswersTheViewOfItsKindOnly) {
    // Here the detail key is missing altogether, yet the story view is present: a view says what
    // kind the object is, not that it has content.
    const LineupsData::Datum::LineupTypeDetail story(ResultMap{{"__typename", "LineupTypeStory"}});
    const auto views = story.fragments();
    EXPECT_TRUE(views.lineUpTypeStoryFragment());
    EXPECT_FALSE(views.lineUpTypeDefaultFragment() || views.lineupTypeNewsTagarFragment() ||
                 views.lineUpTypeNewsRegroupingFragment() || views.lineupTypeContinueWatchingFragment());

    const auto unknown = LineupsData::Datum::LineupTypeDetail::makeUnknownDetail().fragments();
    EXPECT_FALSE(unknown.lineUpTypeDefaultFragment() || unknown.lineUpTypeStoryFragment() ||
                 unknown.lineupTypeNewsTagarFragment() || unknown.lineUpTypeNewsRegroupingFragment() ||
                 unknown.lineupTypeContinueWatchingFragment());
}

TEST(FragmentViewTest, ViewsOfOneMapSeeTheSameEntries) {
    const HomePageBannersQuery::Data::Banner::Datum item(
        BannerData::make({.id = 3, .title = "Same"}).resultMap());
    EXPECT_EQ(item.fragments().bannerData().title(), "Same");
    // Shared storage means that making a view costs no copy of the map. The update tests further
    // down show that a change to a view still leaves its owner alone.
    EXPECT_TRUE(item.fragments().resultMap().sharesStorageWith(item.resultMap()));
    // An unconditional view looks at no __typename.
    const HomePageCategoriesQuery::Data::Category category(ResultMap{{"data", ResultList{}}});
    EXPECT_EQ(category.fragments().categoriesData().data()->size(), 0u);
}

using BannerItem = HomePageBannersQuery::Data::Banner::Datum;

TEST(FieldUpdateTest, AFragmentViewWrittenBackMergesIntoItsOwner) {
    BannerItem item(BannerData::make({.id = 3, .title = "Old", .type = "program"}).resultMap());
    // The callback gets the views, and its changes are written back when it returns. Inside,
    // banner is a copy, so the new title would be lost without set_bannerData.
    item.modify_fragments([](BannerItem::Fragments& views) {
        auto banner = views.bannerData();
        banner.set_title("New");
        views.set_bannerData(banner);
    });
    EXPECT_EQ(item.fragments().bannerData().title(), "New");
    EXPECT_EQ(item.fragments().bannerData().type(), "program");

    // A freshly built fragment carries every key: the ones it leaves absent become null.
    auto views = item.fragments();
    views.set_bannerData(BannerData::make({.title = "Only"}));
    item.set_fragments(views);
    EXPECT_EQ(item.fragments().bannerData().title(), "Only");
    EXPECT_FALSE(item.fragments().bannerData().type());
    // The key is still there with a null value: absent when read through type(), but not removed
    // from the map.
    EXPECT_TRUE(item.resultMap().find("type")->isNull());
}

TEST(FieldUpdateTest, SettingPaginationMergesAndKeepsThePaths) {
    MetaData meta(ResultMap{{"__typename", "Meta"}, {"image_path", "img/"}, {"video_path", "vid/"}});
    auto views = meta.fragments();
    // Built from a map with one key instead of make(), so the merge touches pagination alone and
    // the two paths stay.
    views.set_paginationData(PaginationData(
        ResultMap{{"pagination", PaginationData::Pagination::make({.total_page = 4}).resultMap()}}));
    meta.set_fragments(views);
    EXPECT_EQ(meta.image_path(), "img/");
    EXPECT_EQ(meta.video_path(), "vid/");
    EXPECT_EQ(meta.fragments().paginationData().pagination()->total_page(), 4);
}

TEST(FieldUpdateTest, NestedInPlaceChangesWriteBackThroughEveryLevel) {
    using Content = TypePortraitQuery::Data::LineupContent;
    Content content(ResultMap{{"__typename", "LineupContents"},
                              {"meta", ResultMap{{"__typename", "Meta"}, {"image_path", "old/"}}}});
    // Three nested callbacks, each writing its level back into the one above: metaData into the
    // views, the views into meta, meta into content. meta is dereferenced unchecked because the
    // map above contains it.
    content.modify_meta([](std::optional<Content::Metum>& meta) {
        meta->modify_fragments([](Content::Metum::Fragments& views) {
            views.modify_metaData([](MetaData& data) { data.set_image_path("new/"); });
        });
    });
    EXPECT_EQ(content.meta()->fragments().metaData().image_path(), "new/");

    // A plain read is a copy: writing to it leaves the owner as it was.
    auto copy = *content.meta();
    copy.set__typename("Other");
    EXPECT_EQ(content.meta()->__typename(), "Meta");
}

TEST(FieldUpdateTest, ConditionalMembersWriteOnlyAValue) {
    using Detail = TypeSquareQuery::Data::LineupContent::Datum::ContentTypeDetail;
    // The kept entry is a marker: it shows whether a write merges into the map or replaces it.
    Detail detail(ResultMap{{"__typename", "ContentTypeSeason"}, {"kept", 1}});
    auto views = detail.fragments();
    // Writing nullopt leaves the map alone; it does not clear the view or reset __typename.
    views.set_contentTypeProgram(std::nullopt);
    EXPECT_EQ(views.resultMap(), detail.resultMap());

    bool handedNull = false;
    views.modify_contentTypeProgram(
        [&](std::optional<ContentTypeProgram>& program) { handedNull = !program; });
    EXPECT_TRUE(handedNull);
    EXPECT_EQ(views.resultMap(), detail.resultMap());

    // Filling the optional turns the object into a program: __typename is overwritten by the
    // merge, while kept survives.
    views.modify_contentTypeProgram(
        [](std::optional<ContentTypeProgram>& program) { program = ContentTypeProgram::make(); });
    EXPECT_EQ(*views.resultMap().find("__typename"), Value("ContentTypeProgram"));
    EXPECT_EQ(*views.resultMap().find("kept"), Value(1));
    EXPECT_TRUE(views.contentTypeProgram());
    // The owner sees the change only once the view is written back.
    EXPECT_FALSE(detail.fragments().contentTypeProgram());
    detail.set_fragments(views);
    EXPECT_TRUE(detail.fragments().contentTypeProgram());
}

TEST(FieldUpdateTest, AssigningTypenameDecidesTheConditionalViews) {
    LineupsData::Datum::LineupTypeDetail detail = LineupsData::Datum::LineupTypeDetail::makeUnknownDetail();
    EXPECT_FALSE(detail.fragments().lineUpTypeStoryFragment());
    detail.set__typename("LineupTypeStory");
    EXPECT_TRUE(detail.fragments().lineUpTypeStoryFragment());
    detail.set__typename("NotAPossibleType");
    EXPECT_EQ(detail.__typename(), "NotAPossibleType");
}

TEST(FieldUpdateTest, TheTypeCaseReplacesTheWholeMap) {
    using Detail = NewsTagarQuery::Data::Lineup::Datum::LineupTypeDetail;
    // The extra entry is the marker here: unlike a fragment view, which merges, the type case
    // drops it on writing.
    Detail detail(ResultMap{{"__typename", "LineupTypeDefault"}, {"extra", 1}});
    EXPECT_FALSE(detail.asLineupTypeNewsTagar());
    detail.set_asLineupTypeNewsTagar(std::nullopt);
    EXPECT_EQ(detail.resultMap().size(), 2u);

    detail.set_asLineupTypeNewsTagar(Detail::AsLineupTypeNewsTagar::make());
    // Two entries again, but not the same two: extra is gone and the null detail comes from
    // make().
    EXPECT_EQ(detail.resultMap(), (ResultMap{{"__typename", "LineupTypeNewsTagar"}, {"detail", nullptr}}));
    EXPECT_TRUE(detail.asLineupTypeNewsTagar());
}

TEST(FieldUpdateTest, ACopyIsIndependentOfItsOriginal) {
    const auto original = ProgramData::make({.title = "A"});
    auto copy = original;
    // Writes go to copy alone: the original keeps its title, and its premium, which was not set,
    // still reads as absent.
    copy.set_title("B");
    copy.set_premium(true);
    EXPECT_EQ(original.title(), "A");
    EXPECT_FALSE(original.premium());
    EXPECT_EQ(copy.premium(), true);
}

} // namespace
