/*
 * Lists the events of the programme pages, from opening a programme to seasons, trailers, ratings
 * and sharing, with the method and parameters expected for each. Methods with two, three or four
 * arguments go through small builders, while longer or argument-free ones carry their own lambda.
 * Either way the lambda unpacks an argument list into a real call, so methods of different lengths
 * fit in one table. checkFamily then runs each row with distinct values and again with empty ones.
 * Key lists shared by several events are constants, extended by copy where one event needs an
 * extra key.
 */
#include "AnalyticTestFixture.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;
using A = Arguments;

using Three = void (M::*)(M::Text, M::Text, M::Text);
using Four = void (M::*)(M::Text, M::Text, M::Text, M::Text);
using Two = void (M::*)(M::Text, M::Text);

// The exact pointer type means that a method with another number of parameters does not compile
// here. The arity of 3 tells checkFamily how many values to make, so it has to cover the highest
// index the lambda reads.
EventCase threeCase(std::string event, Three method, Keys keys, std::set<int> notAvailable) {
    // The member pointer is captured by value because the lambda is stored in the returned row and
    // runs after this function has ended.
    return {std::move(event), 3, [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2]); },
            std::move(keys), std::move(notAvailable)};
}

// Callers choose the "N/A" positions themselves: season_clicked passes an empty set, so its empty
// arguments are expected to arrive as empty text, whereas the other four-argument rows pass
// positions(4).
EventCase fourCase(std::string event, Four method, Keys keys, std::set<int> notAvailable) {
    return {std::move(event), 4, [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2], a[3]); },
            std::move(keys), std::move(notAvailable)};
}

// watch_trailer passes an empty set and keys without user or time. The scroll and show-more rows
// use withUser and positions(2), so for them two empty arguments become two "N/A" values.
EventCase twoCase(std::string event, Two method, Keys keys, std::set<int> notAvailable) {
    return {std::move(event), 2, [method](M& m, const A& a) { (m.*method)(a[0], a[1]); }, std::move(keys),
            std::move(notAvailable)};
}

// These constants are built at start-up by withUser, which is defined in another source file. That
// is harmless to the order of initialisation because withUser works on its argument alone and
// reads no global object.
const Keys idNameSeason = withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"season", "#3"}});
// For methods that take the name before the id. This is not tied to one screen: the homepage
// trailer and share events use it as well as the library ones.
const Keys nameIdType = withUser({{"program_name", "#1"}, {"program_id", "#2"}, {"program_type", "#3"}});
// The id-first counterpart, used by the search rows. Choosing between the two lists depends on the
// parameter order of the method under test, since the key names are identical.
const Keys idNameType = withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"program_type", "#3"}});
// Here the user id and the time are ordinary arguments, the first and the ninth, and are not
// filled in from the fixture. In the first round users_id must therefore be "value 1" and
// date_time "value 9". Wrapping this list in withUser would name both keys twice, which checkCall
// reports as a failure.
const Keys playButtonKeys{{"users_id", "#1"},     {"program_id", "#2"},     {"program_title", "#3"},
                          {"program_type", "#4"}, {"content_id", "#5"},     {"content_title", "#6"},
                          {"duration", "#7"},     {"video_duration", "#8"}, {"date_time", "#9"}};
// Position 3 is left out on purpose of the two events that share this list: bookmarking sends the
// third argument as status, sharing sends it as identity. Each row adds its own key with withKey,
// and without that the third argument would arrive as an unexpected parameter.
const Keys programContentKeys{{"content_id", "#1"},   {"content_type", "#2"}, {"content_name", "#4"},
                              {"program_name", "#5"}, {"program_id", "#6"},   {"genre_id", "#7"},
                              {"genre_name", "#8"}};

// The list is taken by value, so extending a shared constant leaves it unchanged for the other
// rows. Appending after the user and time keys is fine, as the expected parameters are looked up
// by key and not by place in the list.
Keys withKey(Keys keys, std::pair<std::string, std::string> extra) {
    keys.push_back(std::move(extra));
    return keys;
}

// Positions must be read against the method's signature, not the order of the keys. In
// search_program_trailer_clicked, status is written second but comes from the fourth argument, and
// in mylist_related_clicked the programme id is the first argument though program_name is listed
// first. Plain text such as "mylist" or "Video" is expected unchanged in both rounds, whatever the
// arguments are.
std::vector<EventCase> programCases() {
    // A row written in braces gives the event, the number of arguments, the call and the keys,
    // then the "N/A" positions if it names any. With zero arguments the lambda ignores its list,
    // and withUser({}) leaves just users_id and date_time to check.
    return {
        {"homepage_program_clicked", 6,
         [](M& m, const A& a) { m.logHomepageProgramClicked(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withUser({{"hompage_title", "#1"},
                   {"program_id", "#2"},
                   {"program_name", "#3"},
                   {"genre", "#4"},
                   {"portrait_image", "#5"},
                   {"landscape_image", "#6"}}),
         positions(6)},
        threeCase("library_program_clicked", &M::logLibraryProgramClicked, nameIdType, positions(3)),
        threeCase("search_program_clicked", &M::logSearchProgramClicked, idNameType, positions(3)),
        threeCase("homepage_program_tab_clicked", &M::logHomepageProgramTabClicked,
                  withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"tab_name", "#3"}}), positions(3)),
        threeCase("search_program_tab_clicked", &M::logSearchProgramTabClicked,
                  withUser({{"program_id", "#1"}, {"program_name", "#2"}, {"tab_name", "#3"}}), positions(3)),
        threeCase("homepage_program_season_list_clicked", &M::logHomepageProgramSeasonListClicked,
                  idNameSeason, positions(3)),
        threeCase("library_program_season_list_clicked", &M::logLibraryProgramSeasonListClicked, idNameSeason,
                  positions(3)),
        threeCase("search_program_season_list_clicked", &M::logSearchProgramSeasonListClicked, idNameSeason,
                  positions(3)),
        threeCase("library_program_back_clicked", &M::logLibraryProgramBackClicked, nameIdType, positions(3)),
        fourCase(
            "search_program_back_clicked", &M::logSearchProgramBackClicked,
            withUser(
                {{"program_id", "#1"}, {"program_name", "#2"}, {"content_name", "#3"}, {"tab_name", "#4"}}),
            positions(4)),
        threeCase("homepage_program_trailer_clicked", &M::logHomepageProgramTrailerClicked, nameIdType,
                  positions(3)),
        fourCase(
            "search_program_trailer_clicked", &M::logSearchProgramTrailerClicked,
            withUser(
                {{"program_id", "#1"}, {"status", "#4"}, {"program_name", "#2"}, {"program_type", "#3"}}),
            positions(4)),
        {"homepage_program_trailer_play", 5,
         [](M& m, const A& a) { m.logHomepageProgramTrailerPlay(a[0], a[1], a[2], a[3], a[4]); },
         withUser({{"program_id", "#1"},
                   {"program_name", "#2"},
                   {"program_type", "#3"},
                   {"duration", "#4"},
                   {"video_duration", "#5"}}),
         positions(5)},
        {"library_program_trailer_play", 5,
         [](M& m, const A& a) { m.logLibraryProgramTrailerPlay(a[0], a[1], a[2], a[3], a[4]); },
         withUser({{"program_name", "#1"},
                   {"program_id", "#2"},
                   {"program_type", "#3"},
                   {"duration", "#4"},
                   {"video_duration", "#5"}}),
         positions(5)},
        {"search_program_trailer_play", 5,
         [](M& m, const A& a) { m.logSearchProgramTrailerPlay(a[0], a[1], a[2], a[3], a[4]); },
         withUser({{"program_id", "#1"},
                   {"program_name", "#2"},
                   {"program_type", "#3"},
                   {"duration", "#4"},
                   {"video_duration", "#5"}}),
         positions(5)},
        fourCase(
            "homepage_program_add_mylist_clicked", &M::logHomepageProgramAddMylistClicked,
            withUser(
                {{"status", "#1"}, {"program_name", "#2"}, {"program_id", "#3"}, {"program_type", "#4"}}),
            positions(4)),
        threeCase("homepage_program_share_clicked", &M::logHomepageProgramShareClicked, nameIdType,
                  positions(3)),
        threeCase("library_program_share_clicked", &M::logLibraryProgramShareClicked, nameIdType,
                  positions(3)),
        {"homepage_program_rate_clicked", 5,
         [](M& m, const A& a) { m.logHomepageProgramRateClicked(a[0], a[1], a[2], a[3], a[4]); },
         withUser({{"status", "#1"},
                   {"program_name", "#2"},
                   {"program_id", "#3"},
                   {"program_type", "#4"},
                   {"content_name", "#5"}}),
         positions(5)},
        {"program_season_clicked",
         11,
         [](M& m, const A& a) {
             // Eleven arguments, so indexes 0 to 10 are read. Two-digit positions work because the
             // whole number after "#" is parsed: "#11" picks a[10], which is "value 11" in the
             // first round and must arrive as landscape_image.
             m.logProgramSeasonClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
         },
         {{"season_id", "#1"},
          {"season_name", "#2"},
          {"content_id", "#3"},
          {"content_type", "#4"},
          {"content_name", "#5"},
          {"program_name", "#6"},
          {"program_id", "#7"},
          {"genre_id", "#8"},
          {"genre_name", "#9"},
          {"portrait_image", "#10"},
          {"landscape_image", "#11"}}},
        threeCase("homepage_program_season_close_clicked", &M::logHomepageProgramSeasonCloseClicked,
                  idNameSeason, positions(3)),
        threeCase("library_program_season_close_clicked", &M::logLibraryProgramSeasonCloseClicked,
                  idNameSeason, positions(3)),
        threeCase("search_program_season_close_clicked", &M::logSearchProgramSeasonCloseClicked, idNameSeason,
                  positions(3)),
        threeCase("homepage_program_season_clicked", &M::logHomepageProgramSeasonClicked, idNameSeason,
                  positions(3)),
        threeCase("search_program_season_clicked", &M::logSearchProgramSeasonClicked, idNameSeason,
                  positions(3)),
        fourCase("season_clicked", &M::logSeasonClicked,
                 {{"season_id", "#1"}, {"season_name", "#2"}, {"content_id", "#3"}, {"content_type", "#4"}},
                 {}),
        {"mylist_related_clicked",
         7,
         [](M& m, const A& a) { m.logMylistRelatedClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
         {{"program_name", "#2"},
          {"program_id", "#1"},
          {"content_type", "#3"},
          {"content_id", "#4"},
          {"content_name", "#5"},
          {"genre_id", "#6"},
          {"genre_name", "#7"},
          {"identity", "mylist"}}},
        {"click_go_to_altura",
         0,
         [](M& m, const A&) { m.logClickGoToAltura(); },
         {{"users_id", "$users"}, {"date_time", "$millis"}, {"pillar", "Video"}}},
        {"homepage_program_button_play_clicked", 9,
         [](M& m, const A& a) {
             // The first and last arguments are the user id and the time, so the caller's values
             // are expected here even though a profile with its own id is stored.
             m.logHomepageProgramButtonPlayClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         },
         playButtonKeys},
        {"homepage_program_fullscreen_clicked", 9,
         [](M& m, const A& a) {
             // Shares its key list with the play button event, which makes the event name the one
             // thing that tells the two rows apart. If this lambda called the other method, the
             // name comparison in checkCall would fail.
             m.logHomepageProgramFullscreenClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         },
         playButtonKeys},
        fourCase("library_program_rate_clicked", &M::logLibraryProgramRateClicked,
                 withKey(nameIdType, {"status", "#4"}), positions(4)),
        fourCase("library_program_trailer_clicked", &M::logLibraryProgramTrailerClicked,
                 withKey(nameIdType, {"status", "#4"}), positions(4)),
        fourCase("library_program_add_mylist_clicked", &M::logLibraryProgramAddMylistClicked,
                 withKey(nameIdType, {"status", "#4"}), positions(4)),
        fourCase("search_program_rate_clicked", &M::logSearchProgramRateClicked,
                 withKey(idNameType, {"status", "#4"}), positions(4)),
        fourCase("search_program_add_mylist_clicked", &M::logSearchProgramAddMylistClicked,
                 withKey(idNameType, {"status", "#4"}), positions(4)),
        fourCase(
            "search_program_share_clicked", &M::logSearchProgramShareClicked,
            withUser(
                {{"program_id", "#1"}, {"program_name", "#2"}, {"content_name", "#3"}, {"status", "#4"}}),
            positions(4)),
        {"homepage_program_back_clicked",
         8,
         [](M& m, const A& a) {
             // The user and time keys are written out here in front of the others, with the same
             // effect as withUser. The eight arguments fill the remaining eight keys in order,
             // from "#1" to "#8", and positions(8) expects "N/A" for each when they are empty.
             m.logHomepageProgramBackClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
         },
         {{"users_id", "$users"},
          {"date_time", "$millis"},
          {"hompage_title", "#1"},
          {"content_type", "#2"},
          {"content_id", "#3"},
          {"content_name", "#4"},
          {"program_name", "#5"},
          {"genre", "#6"},
          {"portrait_image", "#7"},
          {"landscape_image", "#8"}},
         positions(8)},
        {"content_tab_clicked",
         1,
         [](M& m, const A& a) { m.logContentTabClicked(a[0]); },
         {{"tab_name", "#1"}}},
        twoCase("watch_trailer", &M::logWatchTrailer, {{"program_id", "#1"}, {"program_name", "#2"}}, {}),
        {"program_bookmark_clicked", 8,
         [](M& m, const A& a) {
             // a[2] is the status in this call. The share row below passes its arguments in the
             // same order, but its third one is expected under identity.
             m.logProgramBookmarkClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
         },
         withKey(programContentKeys, {"status", "#3"})},
        {"program_share_clicked", 8,
         [](M& m, const A& a) { m.logProgramShareClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); },
         withKey(programContentKeys, {"identity", "#3"})},
        twoCase("homepage_program_related_scroll_horizontal", &M::logHomepageProgramRelatedScrollHorizontal,
                withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)),
        twoCase("search_program_related_scroll_horizontal", &M::logSearchProgramRelatedScrollHorizontal,
                withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)),
        twoCase("homepage_program_showmore_clicked", &M::logHomepageProgramShowmoreClicked,
                withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)),
        twoCase("search_program_showmore_clicked", &M::logSearchProgramShowmoreClicked,
                withUser({{"program_id", "#1"}, {"program_name", "#2"}}), positions(2)),
        {"library_program_related_scroll_horizontal", 0,
         [](M& m, const A&) { m.logLibraryProgramRelatedScrollHorizontal(); }, withUser({})},
        {"library_program_showmore_clicked", 0, [](M& m, const A&) { m.logLibraryProgramShowmoreClicked(); },
         withUser({})},
    };
}

// Messages from a failing row carry its event name, so one test can cover the whole table and
// still show which entry broke. Rows do not stop each other, and the rest are still checked after
// a mismatch.
TEST_F(EventFamilyTest, ProgrammePageEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(programCases());
}

} // namespace
} // namespace analytics_test
