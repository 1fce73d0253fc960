#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailInteractor.hpp"

#include "Classes/UGC/Upload/Model/JoinCompetitionModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

using Output = TalentComDetailInteractorOutputProtocol;

// What an answer that did not decode does: the page's own lists end their loading with the
// failure; the other answers were printed by the decoder and reach nobody.
enum class OnUndecodable { fail, drop };

template <class Model>
std::function<void(const kits::http::Result&)>
deliverDetailAnswer(std::weak_ptr<Output> output, std::function<void(Output&, Model&&)> decoded,
                    void (Output::*failed)(const std::string&), OnUndecodable undecodable) {
    return [output = std::move(output), decoded = std::move(decoded), failed,
            undecodable](const kits::http::Result& result) {
        auto target = output.lock();
        if (!target)
            return;
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        if (auto* model = outcome.model()) {
            decoded(*target, std::move(*model));
            return;
        }
        const ApiFailure& failure = *outcome.failure();
        if (failure.kind != ApiFailure::Kind::decode || undecodable == OnUndecodable::fail)
            ((*target).*failed)(failure.message);
    };
}

} // namespace

void TalentComDetailInteractor::getCompetitionDetail(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCCompetitionDetail{competitionId},
                     deliverDetailAnswer<TalentComDetailEntity>(
                         output,
                         [](Output& out, TalentComDetailEntity&& answer) {
                             out.didGetCompetitionDetail(std::move(answer));
                         },
                         &Output::didFail, OnUndecodable::fail));
}

void TalentComDetailInteractor::getVideos(std::int64_t competitionId, std::int64_t page, std::int64_t length,
                                          bool isLoadMore) {
    provider.request(ApiConstant::UGCVideo{competitionId, page, length},
                     deliverDetailAnswer<VideoTalentEntity>(
                         output,
                         [isLoadMore](Output& out, VideoTalentEntity&& answer) {
                             if (isLoadMore)
                                 out.didGetMoreVideos(std::move(answer));
                             else
                                 out.didGetVideos(std::move(answer));
                         },
                         isLoadMore ? &Output::didFailMoreVideos : &Output::didFail, OnUndecodable::fail));
}

void TalentComDetailInteractor::getLeaderboard(std::int64_t competitionId) {
    provider.request(
        ApiConstant::UGCCompetitionLeader{competitionId},
        deliverDetailAnswer<TalentLeaderEntity>(
            output,
            [](Output& out, TalentLeaderEntity&& answer) { out.didGetLeaderboard(std::move(answer)); },
            &Output::didFail, OnUndecodable::drop));
}

void TalentComDetailInteractor::joinCompetition(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCJoinCompetition{competitionId},
                     deliverDetailAnswer<JoinCompetitionModel>(
                         output,
                         [](Output& out, JoinCompetitionModel&& answer) {
                             if (answer.status)
                                 out.didJoinCompetition(answer.status->code);
                         },
                         &Output::didFail, OnUndecodable::drop));
}

void TalentComDetailInteractor::postUploadData(std::int64_t competitionId, const std::string& videoTitle) {
    provider.request(
        ApiConstant::UGCCompetitionPost{competitionId, videoTitle},
        deliverDetailAnswer<CategoryTalentPostEntity>(
            output,
            [](Output& out, CategoryTalentPostEntity&& answer) { out.didPostUploadData(std::move(answer)); },
            &Output::didFail, OnUndecodable::drop));
}

void TalentComDetailInteractor::getPinnedVideos(std::int64_t competitionId) {
    provider.request(
        ApiConstant::UGCPinnedVideo{competitionId},
        deliverDetailAnswer<PinnedVideoTalentEntity>(
            output,
            [](Output& out, PinnedVideoTalentEntity&& answer) { out.didGetPinnedVideos(std::move(answer)); },
            &Output::didFail, OnUndecodable::fail));
}

} // namespace orvo
