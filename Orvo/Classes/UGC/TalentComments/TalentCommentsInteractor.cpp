/*
 * Turns each call of the presenter into a service request and names the output method that
 * receives the answer. List requests carry a generation that comes back with the answer, so the
 * presenter can drop outdated ones. Posting and the probe carry none, as their answers are not
 * matched to a list.
 */
#include "Classes/UGC/TalentComments/TalentCommentsInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = TalentCommentsInteractorOutputProtocol;

} // namespace

void TalentCommentsInteractor::getUserComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                                               std::uint64_t generation) {
    provider.request(ApiConstant::UGCUserComment{videoID, page, length},
                     deliver<TalentCommentsEntity>(output, &Output::userCommentsAnswered, generation));
}

// Sends the same request as checkJudgeComments, but its answer fills the judges' list.
void TalentCommentsInteractor::getJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                                                std::uint64_t generation) {
    provider.request(ApiConstant::UGCJudgeComment{videoID, page, length},
                     deliver<TalentCommentJudgeEntity>(output, &Output::judgeCommentsAnswered, generation));
}

void TalentCommentsInteractor::postComment(std::int64_t videoID, std::int64_t competitionID,
                                           const std::string& message) {
    provider.request(ApiConstant::UGCPostComment{videoID, competitionID, message},
                     deliver<TalentCommentsEntity>(output, &Output::commentPostAnswered));
}

// Has its own output method, so that the probe's answer decides about the tab without touching
// rows or the page cursor.
void TalentCommentsInteractor::checkJudgeComments(std::int64_t videoID, std::int64_t page,
                                                  std::int64_t length) {
    provider.request(ApiConstant::UGCJudgeComment{videoID, page, length},
                     deliver<TalentCommentJudgeEntity>(output, &Output::judgeProbeAnswered));
}

} // namespace orvo
