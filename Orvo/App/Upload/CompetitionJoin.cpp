/*
 * Turns service answers into steps for a screen to carry out, remembering the accepted competition
 * and the confirmed file between calls. The join answer must come first, then the confirmation,
 * then the upload-data answer, because each stage relies on what the previous one stored.
 */
#include "App/Upload/CompetitionJoin.hpp"

namespace orvo {

namespace {

// A body that did not decode was printed by the decoder and shows nothing; a client failure shows
// its text.
CompetitionJoin::Step failureStep(const ApiFailure& failure) {
    if (failure.kind == ApiFailure::Kind::decode)
        return {};
    return {CompetitionJoin::Step::Kind::failed, failure.message, std::nullopt, 0};
}

} // namespace

CompetitionJoin::Step CompetitionJoin::joinAnswered(std::int64_t competitionId,
                                                    const ApiOutcome<JoinCompetitionModel>& outcome) {
    const auto* answer = outcome.model();
    if (!answer)
        return failureStep(*outcome.failure());
    if (!answer->status)
        return {};
    if (answer->status->code != 200)
        return {Step::Kind::refused, "", std::nullopt, 0};
    // Written only on code 200: if competition 7 is accepted and 9 is then refused, 7 remains the
    // accepted one.
    accepted_ = competitionId;
    return {Step::Kind::openUpload, "", std::nullopt, 0};
}

std::optional<std::int64_t> CompetitionJoin::uploadConfirmed(const platform::URL& file) {
    if (!accepted_)
        return std::nullopt;
    file_ = file;
    return accepted_;
}

CompetitionJoin::Step
CompetitionJoin::uploadDataAnswered(const ApiOutcome<CategoryTalentPostEntity>& outcome) const {
    const auto* answer = outcome.model();
    if (!answer)
        return failureStep(*outcome.failure());
    // Without a confirmed file there is nothing to hand over, even if the answer is an acceptance.
    if (!file_)
        return {};
    if (const auto videoId = answer->acceptedVideoId())
        return {Step::Kind::upload, "", file_, *videoId};
    return {Step::Kind::notUploaded, answer->refusalMessage(), std::nullopt, 0};
}

} // namespace orvo
