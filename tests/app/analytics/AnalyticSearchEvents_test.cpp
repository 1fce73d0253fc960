/*
 * Describes the events of the search, explore and exclusive screens as rows of event name, manager
 * method and expected parameters. Rows come from shared helpers, with a local one for the
 * exclusive programme events that have the same three keys. The content click and content play
 * events grow from one key list, so a change to it affects both. The table is handed to
 * checkFamily, which makes the calls and the comparisons.
 */
#include "AnalyticTestFixture.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;

// A template, so any method pointer that row accepts can be passed. All three positions are in the
// set, so an empty programme id, name or tab must be sent as "N/A".
template <class Method> EventCase exclusiveProgramCase(std::string event, Method method) {
    return row(std::move(event), method,
               withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"tab_name", "#3"}}), positions(3));
}

// Kept without the user and time keys, because the play event appends two more argument keys and
// each row then applies withUser exactly once.
const Keys exclusiveContentKeys{{"content_type", "#1"},   {"content_id", "#2"}, {"content_name", "#3"},
                                {"program_name", "#4"},   {"genre", "#5"},      {"portrait_image", "#6"},
                                {"landscape_image", "#7"}};

// Whether an empty argument becomes "N/A" is decided row by row: search_keyword lists position 1,
// while explore_content_by_keyword lists none. In search_content_clicked the programme id is the
// first argument although program_name is written first, so the numbers, not the order of the
// keys, must match the signature.
std::vector<EventCase> searchCases() {
    return {
        userOnly("search_clicked", &M::logSearchClicked),
        userOnly("exclusive_library_clicked", &M::logExclusiveLibraryClicked),
        userOnly("library_search_form_clicked", &M::logLibrarySearchFormClicked),
        userOnly("library_category_clicked", &M::logLibraryCategoryClicked),
        userOnly("search_scroll_vertical", &M::logSearchScrollVertical),
        userOnly("search_clear_keyword_clicked", &M::logSearchClearKeywordClicked),
        userOnly("exclusive_scroll_vertical", &M::logExclusiveScrollVertical),
        row("search_back_clicked", &M::logSearchBackClicked, withUser({{"search", "#1"}}), {1}),
        row("exclusive_tab_clicked", &M::logExclusiveTabClicked, withUser({{"tab_name", "#1"}}), {1}),
        row("search_keyword", &M::logSearchKeyword, withUser({{"search", "#1"}}), {1}),
        row("explore_content_by_keyword", &M::logExploreContentByKeyword, {{"keyword", "#1"}}),
        row("explore_genre", &M::logExploreGenre,
            {{"selected_genre_name", "#1"}, {"selected_genre_id", "#2"}}),
        row("explore_category_clicked", &M::logExploreCategoryClicked,
            {{"genre_id", "#1"}, {"genre_name", "#2"}, {"genre_image", "#3"}}),
        row("search_tab_clicked", &M::logSearchTabClicked,
            withUser(
                {{"program_id", "#1"}, {"program_name", "#2"}, {"content_name", "#3"}, {"tab_name", "#4"}}),
            positions(4)),
        row("search_content_clicked", &M::logSearchContentClicked,
            {{"program_name", "#2"},
             {"program_id", "#1"},
             {"content_type", "#3"},
             {"content_id", "#4"},
             {"content_name", "#5"},
             {"portrait_image", "#6"},
             {"landscape_image", "#7"}}),
        row("search_photo_slide_next", &M::logSearchPhotoSlideNext,
            withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)),
        row("search_photo_slide_previous", &M::logSearchPhotoSlidePrevious,
            withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)),
        exclusiveProgramCase("exclusive_profile_program_clicked", &M::logExclusiveProfileProgramClicked),
        exclusiveProgramCase("exclusive_photo_slide_next", &M::logExclusivePhotoSlideNext),
        exclusiveProgramCase("exclusive_photo_slide_previous", &M::logExclusivePhotoSlidePrevious),
        row("exclusive_content_clicked", &M::logExclusiveContentClicked, withUser(exclusiveContentKeys),
            positions(7)),
        row(
            "exclusive_content_play", &M::logExclusiveContentPlay,
            [] {
                // A list cannot be extended inside an initialiser, so a lambda called on the spot
                // builds it. Working on a copy keeps the shared constant at seven keys for the
                // click event.
                Keys keys = exclusiveContentKeys;
                // The two times are the eighth and ninth arguments, matching positions(9) below.
                // With the user and time keys the play event carries 7 + 2 + 2 = 11 parameters.
                keys.insert(keys.end(), {{"duration", "#8"}, {"video_duration", "#9"}});
                return withUser(keys);
            }(),
            positions(9)),
        row("exclusive_share_clicked", &M::logExclusiveShareClicked,
            withUser({{"program_id", "#1"},
                      {"program_name", "#2"},
                      {"content_name", "#3"},
                      {"content_type", "#4"},
                      {"content_id", "#5"},
                      {"tab_name", "#6"},
                      {"photo_id", "#7"},
                      {"photo_image", "#8"},
                      {"photo_url", "#9"}}),
            positions(9)),
    };
}

// Rows whose method takes no arguments are called twice with the same empty list, so for them the
// second round repeats the first.
TEST_F(EventFamilyTest, SearchExploreAndExclusiveEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(searchCases());
}

} // namespace
} // namespace analytics_test
