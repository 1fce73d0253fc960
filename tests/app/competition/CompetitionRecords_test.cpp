// The competition, join, upload-data and leaderboard answers: what each accepts and refuses, and the
// texts the records make of their values.
#include "../shortvideo/ShortVideoFixtures.hpp"
#include "Classes/UGC/TalentCategory/Model/CategoryTalentEntity.hpp"
#include "Classes/UGC/TalentCategory/Model/CategoryTalentPostEntity.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntity.hpp"
#include "Classes/UGC/TalentCompetitionDetail/Model/TalentComDetailEntity.hpp"
#include "Classes/UGC/TalentCompetitionDetail/Model/TalentLeaderEntity.hpp"
#include "Classes/UGC/Upload/Model/JoinCompetitionModel.hpp"

#include "kits/json/Json.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using testing::shortVideoBody;
using Bend = std::function<void(boost::json::object&)>;

// A shipped body with one change applied.
std::string bent(const std::string& file, const Bend& bend) {
    // The change is made to a fresh copy of the parsed body, so cases do not affect each other and
    // a refusal can be traced to that one change. The body must be an object at its top level.
    auto body = boost::json::parse(shortVideoBody(file)).as_object();
    bend(body);
    return boost::json::serialize(body);
}

// Returns a reference into the body, so edits through it change the body itself. It needs "data"
// to be an array with at least one object in it.
boost::json::object& firstOf(boost::json::object& body) {
    return body["data"].as_array()[0].as_object();
}

struct DecodeCase {
    std::string name;
    std::string body;
    bool decodes;
};

// The record type cannot be deduced from the cases and has to be named by the caller. For a body
// that decodes, the record is encoded and decoded again and must come out equal, which catches a
// field that is read but not written back. A failed round trip leaves this helper, so the cases
// after it are not run.
template <class Record> void expectDecoding(const std::vector<DecodeCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = kits::json::decode<Record>(c.body);
        EXPECT_EQ(static_cast<bool>(decoded), c.decodes);
        if (decoded) {
            // What decodes writes back to the same record.
            auto again = kits::json::decode<Record>(kits::json::encode(*decoded));
            ASSERT_TRUE(again);
            EXPECT_EQ(*again, *decoded);
        }
    }
}

// A missing or null list is accepted, but the status is required, and so is the pagination inside
// a meta block that is present. Within a competition a missing thumbnail, a null join or a number
// sent as text refuses the whole answer, not just that entry.
TEST(CompetitionRecords, CompetitionListAnswers) {
    const std::string file = "competitions-now.json";
    expectDecoding<CompetitionTalentEntity>({
        {"as shipped", shortVideoBody(file), true},
        {"data null", bent(file, [](auto& b) { b["data"] = nullptr; }), true},
        {"no data", bent(file, [](auto& b) { b.erase("data"); }), true},
        {"no status", bent(file, [](auto& b) { b.erase("status"); }), false},
        {"meta without pagination", bent(file, [](auto& b) { b["meta"] = boost::json::object{}; }), false},
        {"a competition without thumbnail", bent(file, [](auto& b) { firstOf(b).erase("thumbnail"); }),
         false},
        {"join null", bent(file, [](auto& b) { firstOf(b)["join"] = nullptr; }), false},
        {"sorting as text", bent(file, [](auto& b) { firstOf(b)["sorting"] = "1"; }), false},
    });
    auto list = kits::json::decode<CompetitionTalentEntity>(shortVideoBody(file));
    ASSERT_TRUE(list && list->data);
    EXPECT_EQ(list->data->size(), 2u);
    EXPECT_EQ(list->data->front().id, 7);
    EXPECT_TRUE(list->data->front().leaderboard);
    // An empty array stays a present list with no entries, distinct from the null and missing
    // lists above, which also decode.
    auto empty = kits::json::decode<CompetitionTalentEntity>(
        bent(file, [](auto& b) { b["data"] = boost::json::array{}; }));
    ASSERT_TRUE(empty && empty->data);
    EXPECT_TRUE(empty->data->empty());
}

// A text is read only as a full date and time ending in Z. A bare date, an offset such as +07:00
// or an empty text gives no value rather than a guess. The 23:59:59Z case guards against
// conversion to local time: seven hours ahead it would be 06:59:59 on 6 December, and the day
// shown would be wrong.
TEST(CompetitionRecords, DateTextsKeepTheCalendarDateOfTheText) {
    struct Case {
        std::string start;
        std::optional<std::string> day;
        std::optional<std::string> month;
    };
    const std::vector<Case> cases = {
        {"2021-12-05T10:00:00Z", "05 Dec 2021", "Dec 2021"},
        {"2021-12-05T23:59:59Z", "05 Dec 2021", "Dec 2021"}, // no shift into another day
        {"2027-01-01T00:00:00Z", "01 Jan 2027", "Jan 2027"},
        {"2021-12-05", std::nullopt, std::nullopt},
        {"2021-12-05T10:00:00+07:00", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        CompetitionTalentEntityModel competition;
        competition.startDate = c.start;
        // Start and end share one text, so both must follow the same rules and give the same day.
        competition.endDate = c.start;
        EXPECT_EQ(competition.startDateText(), c.day);
        EXPECT_EQ(competition.startMonthText(), c.month);
        EXPECT_EQ(competition.endDateText(), c.day);
    }
    CompetitionTalentEntityModel competition;
    competition.startDate = "2021-12-05T10:00:00Z";
    // A caller's own pattern works on the same parsed date as the fixed texts.
    EXPECT_EQ(competition.formattedStartDate("yyyy/MM/dd"), "2021/12/05");
}

// All three top blocks may be missing, so an empty object is a valid answer, but a block that is
// present must be complete: a status without message_server is refused. A refused join still
// decodes; the refusal lies in its code, not in its shape.
TEST(CompetitionRecords, JoinAnswers) {
    const std::string file = "competition-join-accepted.json";
    expectDecoding<JoinCompetitionModel>({
        {"accepted", shortVideoBody(file), true},
        {"refused", shortVideoBody("competition-join-refused.json"), true},
        {"empty object", "{}", true},
        {"status without message_server", R"({"status":{"code":403,"message_client":"x"}})", false},
        {"an option as text", bent(file, [](auto& b) { b["data"].as_object()["song_button"] = "yes"; }),
         false},
        {"not an object", "[]", false},
    });
    auto empty = kits::json::decode<JoinCompetitionModel>("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->status || empty->data || empty->meta);
    // Absent blocks are left out when written, not written as null.
    EXPECT_EQ(kits::json::encode(*empty), "{}");
}

// Decoding and acceptance are separate questions: a body can decode well and still register no
// upload. The first table covers the shape, the second what the answer means.
TEST(CompetitionRecords, UploadDataAnswersAndWhichOfThemRegisterAnUpload) {
    const std::string file = "upload-data.json";
    expectDecoding<CategoryTalentPostEntity>({
        {"registered", shortVideoBody(file), true},
        {"500 with null data", shortVideoBody("upload-data-failed.json"), true},
        {"views as a number", bent(file, [](auto& b) { b["data"].as_object()["views"] = 0; }), false},
        {"meta as an object", bent(file, [](auto& b) { b["meta"] = boost::json::object{}; }), false},
        {"data without id", bent(file, [](auto& b) { b["data"].as_object().erase("id"); }), false},
    });
    struct Case {
        std::string name;
        std::string body;
        std::optional<std::int64_t> videoId;
        std::string message;
    };
    // An id comes back when the code is 200 and the data is there; either one alone is not enough,
    // as the cases with 200 and no data and with data and code 0 show. The server's text is used
    // for the 500, and the general text where the answer brings none of its own.
    const std::vector<Case> cases = {
        {"200 with data", shortVideoBody(file), 4321, ""},
        {"200 without data", bent(file, [](auto& b) { b.erase("data"); }), std::nullopt,
         "Something wrong, please try again later"},
        {"500 with null data", shortVideoBody("upload-data-failed.json"), std::nullopt,
         "Upload is closed for this competition"},
        {"data but code 0", bent(file, [](auto& b) { b["status"].as_object()["code"] = 0; }), std::nullopt,
         "Something wrong, please try again later"},
        {"no status", bent(file, [](auto& b) { b.erase("status"); }), std::nullopt,
         "Something wrong, please try again later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = kits::json::decode<CategoryTalentPostEntity>(c.body);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->acceptedVideoId(), c.videoId);
        // The refusal text is compared just for answers without an id, so the empty message in the
        // first case is never looked at.
        if (!c.videoId) {
            EXPECT_EQ(answer->refusalMessage(), c.message);
        }
    }
}

// Meta may be null or text here, but an object is refused, the reverse of the competition list,
// which takes an object with pagination. A category may lack its name, and unset fields are left
// out when written, so a record with a name alone gives a single key.
TEST(CompetitionRecords, CategoryListAnswers) {
    const std::string file = "competition-categories.json";
    expectDecoding<CategoryTalentEntity>({
        {"as shipped, meta null", shortVideoBody(file), true},
        {"meta as text", bent(file, [](auto& b) { b["meta"] = "page 1"; }), true},
        {"meta as an object", bent(file, [](auto& b) { b["meta"] = boost::json::object{}; }), false},
        {"a category without name", bent(file, [](auto& b) { firstOf(b).erase("name"); }), true},
    });
    CategoryTalentEntityModel onlyName;
    onlyName.name = "Solo";
    EXPECT_EQ(kits::json::encode(onlyName), R"({"name":"Solo"})");
}

TEST(CompetitionRecords, DetailAnswersAndTheirKeyOrder) {
    const std::string file = "competition-detail.json";
    // Builds a change that removes one key from the data block. The inner function keeps the
    // pointer and not a copy of the text, so the key must outlive it, as the literals below do.
    auto field = [](const char* key) {
        return [key](boost::json::object& b) { b["data"].as_object().erase(key); };
    };
    expectDecoding<TalentComDetailEntity>({
        {"as shipped", shortVideoBody(file), true},
        {"no terms_condition", bent(file, field("terms_condition")), false},
        {"no share_detail", bent(file, field("share_detail")), false},
        {"leaderboard as text", bent(file, [](auto& b) { b["data"].as_object()["leaderboard"] = "true"; }),
         false},
        {"no status", bent(file, [](auto& b) { b.erase("status"); }), false},
    });
    auto detail = kits::json::decode<TalentComDetailEntity>(shortVideoBody(file));
    ASSERT_TRUE(detail);
    const auto written = kits::json::encode(detail->data);
    // The order is checked by where each quoted key first appears in the written text; the quotes
    // keep a key from matching inside a longer one. Parsing the text and comparing records would
    // not notice a changed order.
    EXPECT_LT(written.find("\"thumbnail\""), written.find("\"leaderboard\""));
    EXPECT_LT(written.find("\"leaderboard\""), written.find("\"terms_condition\""));
    EXPECT_LT(written.find("\"share_detail\""), written.find("\"competition_type\""));
}

// The list itself is required here, though it may be empty, unlike the competition list, which may
// be missing. A row needs its vote and its contestant's user_id, while a null display_name is
// accepted.
TEST(CompetitionRecords, LeaderboardAnswersAndRowTexts) {
    const std::string file = "competition-leaderboard.json";
    expectDecoding<TalentLeaderEntity>({
        {"as shipped", shortVideoBody(file), true},
        {"empty data", bent(file, [](auto& b) { b["data"] = boost::json::array{}; }), true},
        {"no data", bent(file, [](auto& b) { b.erase("data"); }), false},
        {"a row without vote", bent(file, [](auto& b) { firstOf(b).erase("vote"); }), false},
        {"a contestant without user_id",
         bent(file, [](auto& b) { firstOf(b)["contestant"].as_object().erase("user_id"); }), false},
        {"display_name null",
         bent(file, [](auto& b) { firstOf(b)["contestant"].as_object()["display_name"] = nullptr; }), true},
    });
    auto board = kits::json::decode<TalentLeaderEntity>(shortVideoBody(file));
    ASSERT_TRUE(board);
    ASSERT_EQ(board->data.size(), 3u);
    EXPECT_EQ(board->data[0].rankText(), "ke-1");
    EXPECT_EQ(board->data[0].voteText(), "1234");
    // Votes are written as plain digits, with no separators even at a million.
    EXPECT_EQ(board->data[2].voteText(), "1000000");
    EXPECT_FALSE(board->data[2].contestant.name);
    // A default record has rank 0, and its text is still formed in the same way.
    TalentLeaderEntityModel zero;
    EXPECT_EQ(zero.rankText(), "ke-0");
    const auto written = kits::json::encode(board->data[2].contestant);
    // The third contestant has no name, so the id is all that is written; empty fields leave no
    // keys behind.
    EXPECT_EQ(written, R"({"user_id":502})");
}

} // namespace
} // namespace orvo
