/*
 * Checks the pure parts behind the programme page, without a service or a screen: how a decoded
 * detail becomes header texts and picture addresses, how four list probes become a row of tabs,
 * and how strictly season lists are decoded. Answers are built as JSON text and go through the
 * shared ResponseParser, so missing members are tested as they would arrive.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailHeader.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramTabProbes.hpp"
#include "Core/Network/Models/ProgramSeasonModel.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// An empty argument leaves its member out of the answer altogether, which is not the same as
// sending null or an empty object.
std::optional<ProgramDetailModel> decodeProgramme(const std::string& data, const std::string& meta) {
    std::string body = R"({"status":{"code":0,"message_client":"","message_server":""})";
    if (!data.empty()) {
        body += R"(,"data":)" + data;
    }
    if (!meta.empty()) {
        body += R"(,"meta":)" + meta;
    }
    return ResponseParser::shared().decode<ProgramDetailModel>(body + "}");
}

// What the page's header shows of a detail answer, missing values included.
TEST(ProgramDetailHeaderTest, TextsAndPictureOfADetail) {
    struct Case {
        const char* name;
        std::string data;
        std::string meta;
        std::string subtitle;
        std::string summary;
        std::string picture;
        std::string cover;
    };
    // The space in the path tells the two addresses apart: the picture keeps it as it is, the
    // cover has it escaped as %20.
    const std::string meta = R"({"image_path":"https://img.example/a b/"})";
    // An address is the image path, then 300, then the file name, with a dash for either part that
    // is missing: "-300-" when both are. A missing release year reads 0, and missing genres leave
    // two spaces between the bars. The "Artis:" line is added only when the cast has a name that
    // is not blank.
    const std::vector<Case> cases = {
        {"everything",
         R"({"id":7,"title":"T","summary":"S","release_date":2024,"landscape_image":"l.jpg",)"
         R"("genre":[{"id":1,"name":"Drama"},{"id":2,"name":"Family"}],"starring":[{"id":1,"name":"A"},{"id":2,"name":"B"}]})",
         meta, "| 2024 | Drama, Family |", "S\n\nArtis: A, B", "https://img.example/a b/300l.jpg",
         "https://img.example/a%20b/300l.jpg"},
        {"no genres, no release", R"({"id":7,"summary":"S"})", meta, "| 0 |  |", "S",
         "https://img.example/a b/300-", "https://img.example/a%20b/300-"},
        {"empty genre list and a nameless genre", R"({"id":7,"genre":[{"id":1}]})", "", "| 0 |  |", "",
         "-300-", "-300-"},
        {"a cast without names is blank", R"({"id":7,"summary":"S","starring":[{"id":5}]})", "", "| 0 |  |",
         "S", "-300-", "-300-"},
        {"a cast of spaces is blank", R"({"id":7,"starring":[{"id":5,"name":"  "}]})", "", "| 0 |  |", "",
         "-300-", "-300-"},
        {"no data", "", meta, "| 0 |  |", "", "https://img.example/a b/300-",
         "https://img.example/a%20b/300-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = decodeProgramme(c.data, c.meta);
        ASSERT_TRUE(model);
        const auto header = ProgramDetailHeader::from(*model);
        EXPECT_EQ(header.subtitle, c.subtitle);
        EXPECT_EQ(header.summary, c.summary);
        EXPECT_EQ(header.pictureAddress, c.picture);
        EXPECT_EQ(header.coverAddress, c.cover);
    }
    // The category is compared exactly: "movie" makes a film, "Movie" does not.
    const auto movie =
        decodeProgramme(R"({"id":7,"category":"movie","trailer_url":"https://t.example/x.m3u8"})", "");
    EXPECT_TRUE(ProgramDetailHeader::from(*movie).isMovie());
    EXPECT_EQ(ProgramDetailHeader::from(*movie).trailerUrl, "https://t.example/x.m3u8");
    EXPECT_FALSE(ProgramDetailHeader::from(*decodeProgramme(R"({"id":7,"category":"Movie"})", "")).isMovie());
}

// The tabs are decided by the fourth answer, in the fixed order, whatever order the answers came in.
TEST(ProgramTabProbesTest, TheFourthAnswerDecidesTheTabs) {
    using enum ProgramTab;
    struct Answer {
        ProgramTab tab;
        bool found;
    };
    struct Case {
        const char* name;
        bool movie;
        std::vector<Answer> answers;
        std::vector<ProgramTab> tabs;
    };
    const std::vector<Case> cases = {
        {"all four",
         false,
         {{episode, true}, {extras, true}, {clips, true}, {photos, true}},
         {episode, extras, clips, photos}},
        {"any order",
         false,
         {{photos, true}, {clips, false}, {episode, true}, {extras, true}},
         {episode, extras, photos}},
        {"a film has no episodes",
         true,
         {{episode, true}, {extras, true}, {clips, true}, {photos, false}},
         {extras, clips}},
        {"photos only", false, {{episode, false}, {extras, false}, {clips, false}, {photos, true}}, {photos}},
        {"none", false, {{episode, false}, {extras, false}, {clips, false}, {photos, false}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramTabProbes probes;
        // Hiding comes before the first answer and outlasts it: the film's episode probe finds
        // something, yet the tab stays out.
        if (c.movie) {
            probes.hide(episode);
        }
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Only the answer at index 3, the fourth, returns true. Hidden tabs are still counted,
            // so a film needs four answers as well.
            EXPECT_EQ(probes.record(c.answers[i].tab, c.answers[i].found), i == 3);
        }
        EXPECT_EQ(probes.tabs(), c.tabs);
    }
    // Answers are counted, not distinct tabs: extras four times over uses up all four. The fifth
    // returns false, so a caller acting on true acts only once.
    ProgramTabProbes fifth;
    for (int i = 0; i < 4; ++i) {
        fifth.record(extras, true);
    }
    EXPECT_FALSE(fifth.record(extras, true));
}

TEST(ProgramSeasonModelTest, DecodesOnlyWholeSeasons) {
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    const auto seasons = ResponseParser::shared().decode<ProgramSeasonModel>(
        "{" + ok + R"(,"data":[{"program_id":7,"season":2,"total_episode":10}]})");
    ASSERT_TRUE(seasons && seasons->data);
    EXPECT_EQ(seasons->data->front(), (ItemProgramSeasonModel{7, 2, 10}));
    // Missing data still decodes, to a model without a list, while an empty array below gives a
    // list with no entries; callers can tell the two apart.
    EXPECT_FALSE(ResponseParser::shared().decode<ProgramSeasonModel>("{" + ok + R"(})")->data);
    EXPECT_TRUE(
        ResponseParser::shared().decode<ProgramSeasonModel>("{" + ok + R"(,"data":[]})")->data->empty());
    // One entry lacks its total, the other has its season as text. Either one makes the whole
    // answer fail to decode; the bad entry is not skipped.
    for (const char* broken :
         {R"([{"program_id":7,"season":2}])", R"([{"program_id":7,"season":"2","total_episode":1}])"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(
            ResponseParser::shared().decode<ProgramSeasonModel>("{" + ok + R"(,"data":)" + broken + "}"));
    }
}

} // namespace
} // namespace orvo
