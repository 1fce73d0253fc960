/*
 * Pairs each programme content event with the manager method that sends it and the parameters it
 * must carry. Helpers build the rows for the two common shapes, five arguments or seven with
 * playback times, and the remaining rows are spelled out. The finished table goes to checkFamily,
 * which calls every method and compares the recorded event with the row. In a key list "#n" stands
 * for the n-th argument, a "$" name for a value shared by the fixture, and other text for itself.
 */
#include "AnalyticTestFixture.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;

// The numbers give argument positions, so this list fits methods that take the programme id before
// its name.
const Keys idFirst{{"program_id", "#1"},    {"program_name", "#2"}, {"content_name", "#3"},
                   {"content_type", "#4"},  {"content_id", "#5"},   {"users_id", "$users"},
                   {"date_time", "$millis"}};
// Same keys as idFirst with the first two positions swapped, as the library methods take the name
// first. Using the wrong list fails in the round with distinct values, where "value 1" would be
// expected under the other key.
const Keys nameFirst{{"program_name", "#1"},  {"program_id", "#2"}, {"content_name", "#3"},
                     {"content_type", "#4"},  {"content_id", "#5"}, {"users_id", "$users"},
                     {"date_time", "$millis"}};

// positions(5) covers all five arguments, so an empty one is expected to be sent as "N/A".
template <class Method> EventCase fiveCase(std::string event, Method method, const Keys& keys) {
    return row(std::move(event), method, keys, positions(5));
}

// The two key names are parameters because only their order differs between screens: the library
// row passes program_name first, so "#1" belongs to it there and "#2" to program_id. The five keys
// after them keep their positions.
template <class Method>
EventCase playCase(std::string event, Method method, std::string firstKey, std::string secondKey) {
    return row(std::move(event), method,
               withUser({{std::move(firstKey), "#1"},
                         {std::move(secondKey), "#2"},
                         {"content_name", "#3"},
                         {"content_type", "#4"},
                         {"content_id", "#5"},
                         {"duration", "#6"},
                         {"video_duration", "#7"}}),
               positions(7));
}

// The last four rows name no "N/A" positions and no user or time keys. Argument order need not
// follow key order: search_bookmark_clicked takes the content type first and the id second. The
// identity in program_season_shared is fixed text that no argument supplies.
std::vector<EventCase> programContentCases() {
    return {
        fiveCase("homepage_program_content_clicked", &M::logHomepageProgramContentClicked, idFirst),
        fiveCase("library_program_content_clicked", &M::logLibraryProgramContentClicked, nameFirst),
        fiveCase("search_program_content_clicked", &M::logSearchProgramContentClicked, idFirst),
        playCase("homepage_program_content_play", &M::logHomepageProgramContentPlay, "program_id",
                 "program_name"),
        playCase("library_program_content_play", &M::logLibraryProgramContentPlay, "program_name",
                 "program_id"),
        playCase("search_program_content_play", &M::logSearchProgramContentPlay, "program_id",
                 "program_name"),
        fiveCase("homepage_program_content_add_mylist_clicked", &M::logHomepageProgramContentAddMylistClicked,
                 idFirst),
        fiveCase("library_program_content_add_mylist_clicked", &M::logLibraryProgramContentAddMylistClicked,
                 nameFirst),
        fiveCase("search_program_content_add_mylist_clicked", &M::logSearchProgramContentAddMylistClicked,
                 idFirst),
        fiveCase("homepage_program_content_share_clicked", &M::logHomepageProgramContentShareClicked,
                 idFirst),
        fiveCase("library_program_content_share_clicked", &M::logLibraryProgramContentShareClicked,
                 nameFirst),
        fiveCase("search_program_content_share_clicked", &M::logSearchProgramContentShareClicked, idFirst),
        row("program_season_bookmark", &M::logProgramSeasonBookmark,
            {{"season_id", "#1"},
             {"season_name", "#2"},
             {"content_id", "#3"},
             {"content_type", "#4"},
             {"content_name", "#5"},
             {"program_name", "#6"},
             {"program_id", "#7"},
             {"genre_id", "#8"},
             {"genre_name", "#9"},
             {"status", "#10"}}),
        row("program_season_shared", &M::logProgramSeasonShared,
            {{"season_id", "#1"},
             {"season_name", "#2"},
             {"content_id", "#3"},
             {"identity", "season_program_detail"},
             {"content_type", "#4"},
             {"content_name", "#5"},
             {"program_name", "#6"},
             {"program_id", "#7"},
             {"genre_id", "#8"},
             {"genre_name", "#9"}}),
        row("search_bookmark_clicked", &M::logSearchBookmarkClicked,
            {{"content_id", "#2"}, {"content_type", "#1"}, {"status", "#3"}}),
        row("share_program", &M::logShareProgram,
            {{"program_id", "#1"}, {"program_name", "#2"}, {"to", "#3"}}),
    };
}

TEST_F(EventFamilyTest, ProgrammeContentEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(programContentCases());
}

} // namespace
} // namespace analytics_test
