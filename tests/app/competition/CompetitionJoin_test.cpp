// The join and upload road the competition screens share: what each answer asks the screen to do.
#include "App/Upload/CompetitionJoin.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using Kind = CompetitionJoin::Step::Kind;

StatusModel joinStatusOf(std::int64_t code, std::string message = "") {
    StatusModel status;
    status.code = code;
    status.messageClient = std::move(message);
    return status;
}

// No code means an answer without any status block, which is a different case from a status that
// refuses.
JoinCompetitionModel joinAnswerOf(std::optional<std::int64_t> code) {
    JoinCompetitionModel answer;
    if (code)
        answer.status = joinStatusOf(*code);
    return answer;
}

// Without a video id the data block stays absent altogether, so a 200 can be built that names no
// video.
CategoryTalentPostEntity postAnswerOf(std::int64_t code, std::optional<std::int64_t> videoId,
                                      std::string message = "") {
    CategoryTalentPostEntity answer;
    answer.status = joinStatusOf(code, std::move(message));
    if (videoId) {
        answer.data.emplace();
        answer.data->id = *videoId;
    }
    return answer;
}

platform::URL joinedClip() {
    return *platform::URL::parse("file:///tmp/clip.mov");
}

// Each outcome is checked twice: by the step it returns and by what the join remembers. Just the
// 200 yields an accepted competition, and confirming a file then returns that same id; in the
// other cases confirming returns nothing, so there is no competition to register the upload for.
// An undecodable answer gives no step and drops its text, while a network failure hands its text
// on.
TEST(CompetitionJoin, TheJoinAnswerDecidesWhetherTheUploadOpens) {
    struct Case {
        std::string name;
        ApiOutcome<JoinCompetitionModel> outcome;
        Kind step;
        std::string message;
        std::optional<std::int64_t> accepted;
    };
    const std::vector<Case> cases = {
        {"accepted", joinAnswerOf(200), Kind::openUpload, "", 7},
        {"refused", joinAnswerOf(403), Kind::refused, "", std::nullopt},
        {"no status block", joinAnswerOf(std::nullopt), Kind::none, "", std::nullopt},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, Kind::none, "",
         std::nullopt},
        {"offline",
         ApiFailure{ApiFailure::Kind::network, "The Internet connection appears to be offline.", 0},
         Kind::failed, "The Internet connection appears to be offline.", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, since an earlier acceptance would be remembered and make
        // the later refusals look accepted.
        CompetitionJoin join;
        const auto step = join.joinAnswered(7, c.outcome);
        EXPECT_EQ(step.kind, c.step);
        EXPECT_EQ(step.message, c.message);
        EXPECT_EQ(join.acceptedCompetition(), c.accepted);
        EXPECT_EQ(join.uploadConfirmed(joinedClip()), c.accepted)
            << "only an accepted join registers an upload";
    }
}

// A refusal does not withdraw an earlier acceptance: after 7 is accepted and 9 refused, an upload
// still goes to 7. A later acceptance, here 11, replaces it.
TEST(CompetitionJoin, TheUploadGoesToTheLastAcceptedCompetition) {
    CompetitionJoin join;
    join.joinAnswered(7, joinAnswerOf(200));
    join.joinAnswered(9, joinAnswerOf(403));
    EXPECT_EQ(join.uploadConfirmed(joinedClip()), 7);
    join.joinAnswered(11, joinAnswerOf(200));
    EXPECT_EQ(join.uploadConfirmed(joinedClip()), 11);
}

// The whole step is compared, so a refused upload must also carry no file and a video id of 0. A
// 200 that names no video counts as not uploaded and gets the general text, because there is no id
// to upload under; a server refusal keeps the server's own text.
TEST(CompetitionJoin, OnlyAnAcceptedRegistrationNamingTheVideoUploadsTheConfirmedFile) {
    struct Case {
        std::string name;
        ApiOutcome<CategoryTalentPostEntity> outcome;
        CompetitionJoin::Step step;
    };
    const std::vector<Case> cases = {
        {"accepted", postAnswerOf(200, 4321), {Kind::upload, "", joinedClip(), 4321}},
        {"closed",
         postAnswerOf(500, std::nullopt, "Upload is closed for this competition"),
         {Kind::notUploaded, "Upload is closed for this competition", std::nullopt, 0}},
        {"accepted without a video",
         postAnswerOf(200, std::nullopt),
         {Kind::notUploaded, "Something wrong, please try again later", std::nullopt, 0}},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, {}},
        {"timed out",
         ApiFailure{ApiFailure::Kind::network, "The request timed out.", 0},
         {Kind::failed, "The request timed out.", std::nullopt, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompetitionJoin join;
        // The order matters: the join must be accepted before the file is confirmed, and the file
        // confirmed before the answer arrives, since the upload step takes its file from that
        // confirmation.
        join.joinAnswered(7, joinAnswerOf(200));
        ASSERT_EQ(join.uploadConfirmed(joinedClip()), 7);
        EXPECT_EQ(join.uploadDataAnswered(c.outcome), c.step);
    }
}

// Even a full 200 with a video id gives no step when no file was confirmed, as there is nothing to
// send.
TEST(CompetitionJoin, AnAnswerWithoutAConfirmedFileUploadsNothing) {
    CompetitionJoin join;
    join.joinAnswered(7, joinAnswerOf(200));
    EXPECT_EQ(join.uploadDataAnswered(postAnswerOf(200, 4321)).kind, Kind::none);
}

} // namespace
} // namespace orvo
