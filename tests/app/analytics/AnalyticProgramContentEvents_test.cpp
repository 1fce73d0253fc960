#include "AnalyticTestFixture.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;
using A = Arguments;
using Five = void (M::*)(M::Text, M::Text, M::Text, M::Text, M::Text);
using Seven = void (M::*)(M::Text, M::Text, M::Text, M::Text, M::Text, M::Text, M::Text);

const Keys idFirst{{"program_id", "#1"},    {"program_name", "#2"}, {"content_name", "#3"},
                   {"content_type", "#4"},  {"content_id", "#5"},   {"users_id", "$users"},
                   {"date_time", "$millis"}};
const Keys nameFirst{{"program_name", "#1"},  {"program_id", "#2"}, {"content_name", "#3"},
                     {"content_type", "#4"},  {"content_id", "#5"}, {"users_id", "$users"},
                     {"date_time", "$millis"}};

EventCase fiveCase(std::string event, Five method, const Keys& keys) {
    return {std::move(event), 5, [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2], a[3], a[4]); },
            keys, positions(5)};
}

EventCase playCase(std::string event, Seven method, std::string firstKey, std::string secondKey) {
    return {std::move(event),
            7,
            [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
            {{std::move(firstKey), "#1"},
             {std::move(secondKey), "#2"},
             {"content_name", "#3"},
             {"content_type", "#4"},
             {"content_id", "#5"},
             {"duration", "#6"},
             {"video_duration", "#7"},
             {"users_id", "$users"},
             {"date_time", "$millis"}},
            positions(7)};
}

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
        {"program_season_bookmark",
         10,
         [](M& m, const A& a) {
             m.logProgramSeasonBookmark(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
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
          {"status", "#10"}}},
        {"program_season_shared",
         9,
         [](M& m, const A& a) {
             m.logProgramSeasonShared(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
         },
         {{"season_id", "#1"},
          {"season_name", "#2"},
          {"content_id", "#3"},
          {"identity", "season_program_detail"},
          {"content_type", "#4"},
          {"content_name", "#5"},
          {"program_name", "#6"},
          {"program_id", "#7"},
          {"genre_id", "#8"},
          {"genre_name", "#9"}}},
        {"search_bookmark_clicked",
         3,
         [](M& m, const A& a) { m.logSearchBookmarkClicked(a[0], a[1], a[2]); },
         {{"content_id", "#2"}, {"content_type", "#1"}, {"status", "#3"}}},
        {"share_program",
         3,
         [](M& m, const A& a) { m.logShareProgram(a[0], a[1], a[2]); },
         {{"program_id", "#1"}, {"program_name", "#2"}, {"to", "#3"}}},
    };
}

TEST_F(EventFamilyTest, ProgrammeContentEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(programContentCases());
}

} // namespace
} // namespace analytics_test
