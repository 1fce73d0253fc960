#include "AnalyticTestFixture.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;
using A = Arguments;
using None = void (M::*)();
using Three = void (M::*)(M::Text, M::Text, M::Text);

EventCase userOnly(std::string event, None method) {
    return {std::move(event), 0, [method](M& m, const A&) { (m.*method)(); }, withUser({})};
}

EventCase exclusiveProgramCase(std::string event, Three method) {
    return {std::move(event), 3, [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2]); },
            withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"tab_name", "#3"}}), positions(3)};
}

const Keys exclusiveContentKeys{{"content_type", "#1"},   {"content_id", "#2"}, {"content_name", "#3"},
                                {"program_name", "#4"},   {"genre", "#5"},      {"portrait_image", "#6"},
                                {"landscape_image", "#7"}};

std::vector<EventCase> searchCases() {
    return {
        userOnly("search_clicked", &M::logSearchClicked),
        userOnly("exclusive_library_clicked", &M::logExclusiveLibraryClicked),
        userOnly("library_search_form_clicked", &M::logLibrarySearchFormClicked),
        userOnly("library_category_clicked", &M::logLibraryCategoryClicked),
        userOnly("search_scroll_vertical", &M::logSearchScrollVertical),
        userOnly("search_clear_keyword_clicked", &M::logSearchClearKeywordClicked),
        userOnly("exclusive_scroll_vertical", &M::logExclusiveScrollVertical),
        {"search_back_clicked",
         1,
         [](M& m, const A& a) { m.logSearchBackClicked(a[0]); },
         withUser({{"search", "#1"}}),
         {1}},
        {"exclusive_tab_clicked",
         1,
         [](M& m, const A& a) { m.logExclusiveTabClicked(a[0]); },
         withUser({{"tab_name", "#1"}}),
         {1}},
        {"search_keyword",
         1,
         [](M& m, const A& a) { m.logSearchKeyword(a[0]); },
         withUser({{"search", "#1"}}),
         {1}},
        {"explore_content_by_keyword",
         1,
         [](M& m, const A& a) { m.logExploreContentByKeyword(a[0]); },
         {{"keyword", "#1"}}},
        {"explore_genre",
         2,
         [](M& m, const A& a) { m.logExploreGenre(a[0], a[1]); },
         {{"selected_genre_name", "#1"}, {"selected_genre_id", "#2"}}},
        {"explore_category_clicked",
         3,
         [](M& m, const A& a) { m.logExploreCategoryClicked(a[0], a[1], a[2]); },
         {{"genre_id", "#1"}, {"genre_name", "#2"}, {"genre_image", "#3"}}},
        {"search_tab_clicked", 4, [](M& m, const A& a) { m.logSearchTabClicked(a[0], a[1], a[2], a[3]); },
         withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"content_name", "#3"}, {"tab_name", "#4"}}),
         positions(4)},
        {"search_content_clicked",
         7,
         [](M& m, const A& a) { m.logSearchContentClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
         {{"program_name", "#2"},
          {"program_id", "#1"},
          {"content_type", "#3"},
          {"content_id", "#4"},
          {"content_name", "#5"},
          {"portrait_image", "#6"},
          {"landscape_image", "#7"}}},
        {"search_photo_slide_next", 2, [](M& m, const A& a) { m.logSearchPhotoSlideNext(a[0], a[1]); },
         withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)},
        {"search_photo_slide_previous", 2,
         [](M& m, const A& a) { m.logSearchPhotoSlidePrevious(a[0], a[1]); },
         withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)},
        exclusiveProgramCase("exclusive_profile_program_clicked", &M::logExclusiveProfileProgramClicked),
        exclusiveProgramCase("exclusive_photo_slide_next", &M::logExclusivePhotoSlideNext),
        exclusiveProgramCase("exclusive_photo_slide_previous", &M::logExclusivePhotoSlidePrevious),
        {"exclusive_content_clicked", 7,
         [](M& m, const A& a) { m.logExclusiveContentClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
         withUser(exclusiveContentKeys), positions(7)},
        {"exclusive_content_play", 9,
         [](M& m, const A& a) {
             m.logExclusiveContentPlay(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         },
         [] {
             Keys keys = exclusiveContentKeys;
             keys.insert(keys.end(), {{"duration", "#8"}, {"video_duration", "#9"}});
             return withUser(keys);
         }(),
         positions(9)},
        {"exclusive_share_clicked", 9,
         [](M& m, const A& a) {
             m.logExclusiveShareClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         },
         withUser({{"program_id", "#1"},
                   {"program_name", "#2"},
                   {"content_name", "#3"},
                   {"content_type", "#4"},
                   {"content_id", "#5"},
                   {"tab_name", "#6"},
                   {"photo_id", "#7"},
                   {"photo_image", "#8"},
                   {"photo_url", "#9"}}),
         positions(9)},
    };
}

TEST_F(EventFamilyTest, SearchExploreAndExclusiveEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(searchCases());
}

} // namespace
} // namespace analytics_test
