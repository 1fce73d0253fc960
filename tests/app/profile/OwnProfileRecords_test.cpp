// The records of the own short-video profile: which answers decode, and the rules the competition
// rows and the judge badge read from them.
#include "Classes/UGC/TalentOtherUsers/Model/OtherUsersTalentProfileEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UserTalentNewTaskCheckerEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewCompetitionEntity.hpp"
#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewTaskEntity.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewCells.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// These fragments are complete JSON values that the cases splice into larger answers, so a case
// spells out just the part it is about.
const std::string kOwnStatus = R"({"code":200,"message_client":"Success","message_server":"OK"})";
const std::string kOwnPaging = R"({"pagination":{"current_page":1,"per_page":10,"total":0,"total_page":0}})";
const std::string kOwnRow = R"({"competition":{"competition_id":7,"title":"Dance Off"},)"
                            R"("contestant":{"user_id":77},"rank":1,"vote":12,"status":"Joined"})";

// One decoding case: the label ends up in the failure message, and the flag says whether the
// record type has to accept the text.
struct OwnRecordRow {
    const char* label;
    std::string json;
    bool decodes;
};

// Compares success or failure of the decoding and not the decoded values. EXPECT_EQ lets the
// remaining rows run after a mismatch, and the printed label and JSON identify the row.
template <class Record> void expectOwnRows(const std::vector<OwnRecordRow>& rows) {
    for (const auto& row : rows) {
        EXPECT_EQ(kits::json::decode<Record>(row.json).ok(), row.decodes) << row.label << ": " << row.json;
    }
}

TEST(OwnProfileRecordsTest, CompetitionAnswers) {
    // The outer data, meta and status may be null, but what lies inside them is strict: a row
    // needs its status, a meta needs its pagination, and a pagination needs per_page. A rank sent
    // as text fails the whole answer, not just its row.
    expectOwnRows<UsersTalentNewCompetitionEntity>({
        {"one row",
         R"({"data":[)" + kOwnRow + R"(],"meta":)" + kOwnPaging + R"(,"status":)" + kOwnStatus + "}", true},
        {"empty list", R"({"data":[],"meta":)" + kOwnPaging + R"(,"status":)" + kOwnStatus + "}", true},
        {"nulls leave fields absent", R"({"data":null,"meta":null,"status":null})", true},
        {"rank as text",
         R"({"data":[{"competition":{"competition_id":7,"title":"x"},"contestant":{"user_id":1},)"
         R"("rank":"1","vote":0,"status":"joined"}]})",
         false},
        {"row without status",
         R"({"data":[{"competition":{"competition_id":7,"title":"x"},)"
         R"("contestant":{"user_id":1},"rank":1,"vote":0}]})",
         false},
        {"meta without pagination", R"({"meta":{}})", false},
        {"pagination without per_page",
         R"({"meta":{"pagination":{"current_page":1,"total":0,"total_page":0}}})", false},
    });
    // Leaves the status out altogether, which still decodes, and then reads values to show that
    // they reach their fields: per_page 10 arrives as perPage, and the standing keeps its capital
    // letter as sent.
    const auto decoded = kits::json::decode<UsersTalentNewCompetitionEntity>(
        R"({"data":[)" + kOwnRow + R"(],"meta":)" + kOwnPaging + "}");
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().data->front().status, "Joined");
    EXPECT_EQ(decoded.value().meta->pagination.perPage, 10);
}

TEST(OwnProfileRecordsTest, TaskAnswers) {
    // The lines under tasks may be absent or null, while competition_id, title and checked are
    // required. A single bad entry, such as null or a number among the lines, makes the whole
    // answer fail.
    expectOwnRows<UsersTalentNewTaskEntity>({
        {"tasks absent", R"({"data":[{"competition_id":7,"title":"Dance","checked":false}]})", true},
        {"tasks null", R"({"data":[{"competition_id":7,"tasks":null,"title":"Dance","checked":true}]})",
         true},
        {"meta absent", R"({"data":[],"status":)" + kOwnStatus + "}", true},
        {"without checked", R"({"data":[{"competition_id":7,"title":"Dance"}]})", false},
        {"without title", R"({"data":[{"competition_id":7,"checked":true}]})", false},
        {"without competition id", R"({"data":[{"title":"Dance","checked":true}]})", false},
        {"a null entry", R"({"data":[null]})", false},
        {"a line that is not text",
         R"({"data":[{"competition_id":7,"tasks":[3],"title":"x","checked":true}]})", false},
        {"meta without pagination", R"({"meta":{}})", false},
        {"pagination without total_page",
         R"({"meta":{"pagination":{"current_page":1,"per_page":1,"total":0}}})", false},
    });
}

TEST(OwnProfileRecordsTest, CheckerAndProfileAnswers) {
    // An answer without a status still decodes here, so code using this record has to cope with
    // the status being absent.
    expectOwnRows<UserTalentNewTaskCheckerEntity>({
        {"empty object", "{}", true},
        {"status", R"({"status":)" + kOwnStatus + "}", true},
    });
    // Holds no nickname, which the first case below relies on to show that the nickname is
    // optional.
    const std::string profile =
        R"({"id":1,"user_id":77,"display_name":"Demo","thumbnail":"t","dob":"d",)"
        R"("email":"e","gender":"g","phone_code":"62","country_code":"ID","phone":"8",)"
        R"("role":"user","active":1,"following":false,"total_followers":0,"profile_url":"u")";
    // Data may be missing as long as the rest decodes, so a successfully decoded answer does not
    // guarantee a profile.
    expectOwnRows<OtherUsersTalentProfileEntity>({
        {"without nickname", R"({"data":)" + profile + R"(},"status":)" + kOwnStatus + "}", true},
        {"without profile_url", R"({"data":{"id":1,"user_id":77,"role":"user"}})", false},
        {"meta without pagination", R"({"data":)" + profile + R"(},"meta":{}})", false},
        {"status only", R"({"status":)" + kOwnStatus + "}", true},
    });
}

TEST(OwnProfileRecordsTest, JudgeRolesAndCompetitionStandings) {
    // The role is searched for the plural word, in either case and anywhere in the text: "guest
    // JUDGES panel" counts, but the singular "judge" does not.
    const struct {
        const char* role;
        bool judge;
    } roles[] = {
        {"Judges", true}, {"guest JUDGES panel", true}, {"judge", false}, {"user", false}, {"", false}};
    for (const auto& row : roles) {
        // A fresh record with nothing but the role set shows that the badge depends on no other
        // field.
        OtherUsersTalentProfileEntityModel profile;
        profile.role = row.role;
        EXPECT_EQ(profile.isJudge(), row.judge) << row.role;
    }
    using Cell = UsersTalentNewCompetitionCollectionViewCell;
    // The colour ignores case, while the text just has its first letter raised: "joined" becomes
    // "Joined" and "PASSED" stays as it is. An unknown or empty standing yields no colour, which
    // leaves the choice to the cell.
    const struct {
        const char* status;
        const char* shown;
        std::optional<platform::UIColor> colour;
    } standings[] = {
        {"passed", "Passed", platform::UIColor::rgb255(68, 186, 85)},
        {"PASSED", "PASSED", platform::UIColor::rgb255(68, 186, 85)},
        {"joined", "Joined", platform::UIColor::rgb255(190, 152, 59)},
        {"lose", "Lose", platform::UIColor::rgb255(250, 38, 47)},
        {"waiting", "Waiting", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& row : standings) {
        EXPECT_EQ(Cell::statusText(row.status), row.shown) << row.status;
        EXPECT_EQ(Cell::statusColor(row.status), row.colour) << row.status;
    }
    // The cell keeps its own colour for a standing it does not know, and shows numbers as digits.
    Cell cell;
    UsersTalentNewCompetitionEntityModel entry;
    // A negative rank and a vote of zero are edge values that have to appear unchanged instead of
    // being blanked.
    entry.rank = -2;
    entry.vote = 0;
    entry.status = "waiting";
    // Read before show(), because "waiting" gives no colour and the label has to keep the one it
    // started with.
    const auto before = cell.statusLabel->textColor();
    cell.show(entry);
    EXPECT_EQ(cell.rankLabel->text(), "-2");
    EXPECT_EQ(cell.votesLabel->text(), "0");
    EXPECT_EQ(cell.statusLabel->textColor(), before);
}

} // namespace
} // namespace orvo
