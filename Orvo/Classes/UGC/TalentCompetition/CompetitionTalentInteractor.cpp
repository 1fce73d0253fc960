#include "Classes/UGC/TalentCompetition/CompetitionTalentInteractor.hpp"

#include "Classes/UGC/Upload/Model/JoinCompetitionModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <utility>

namespace orvo {

namespace {

using Output = CompetitionTalentInteractorOutputProtocol;

// Reads the answer without judging its status, and hands the output the model or the failure.
template <class Model>
std::function<void(const kits::http::Result&)>
deliverCompetitionAnswer(std::weak_ptr<Output> output, std::function<void(Output&, Model&&)> decoded,
                         std::function<void(Output&, const ApiFailure&)> failed) {
    return [output = std::move(output), decoded = std::move(decoded),
            failed = std::move(failed)](const kits::http::Result& result) {
        auto target = output.lock();
        if (!target)
            return;
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        if (auto* model = outcome.model()) {
            decoded(*target, std::move(*model));
        } else {
            failed(*target, *outcome.failure());
        }
    };
}

ApiConstant listRequest(ComListType type) {
    switch (type) {
    case ComListType::now:
        return ApiConstant{ApiConstant::UGCCompetitionNow{}};
    case ComListType::soon:
        return ApiConstant{ApiConstant::UGCCompetitionSoon{}};
    case ComListType::expired:
        break;
    }
    return ApiConstant{ApiConstant::UGCCompetitionExpired{}};
}

// The join and upload-data steps report a client failure; an undecodable body was printed by the
// decoder and reaches nobody.
void reportClientFailure(Output& out, const ApiFailure& failure) {
    if (failure.kind != ApiFailure::Kind::decode)
        out.didFail(failure.message);
}

} // namespace

void CompetitionTalentInteractor::getCompetitionList(ComListType type) {
    provider.request(listRequest(type),
                     deliverCompetitionAnswer<CompetitionTalentEntity>(
                         output,
                         [type](Output& out, CompetitionTalentEntity&& answer) {
                             out.didGetCompetitionList(std::move(answer), type);
                         },
                         [](Output& out, const ApiFailure&) { out.didFailCompetitionList(); }));
}

void CompetitionTalentInteractor::joinCompetition(std::int64_t competitionId) {
    provider.request(ApiConstant::UGCJoinCompetition{competitionId},
                     deliverCompetitionAnswer<JoinCompetitionModel>(
                         output,
                         [competitionId](Output& out, JoinCompetitionModel&& answer) {
                             if (answer.status)
                                 out.didJoinCompetition(answer.status->code, competitionId);
                         },
                         reportClientFailure));
}

void CompetitionTalentInteractor::postUploadData(std::int64_t competitionId, const std::string& title) {
    provider.request(
        ApiConstant::UGCCompetitionPost{competitionId, title},
        deliverCompetitionAnswer<CategoryTalentPostEntity>(
            output,
            [](Output& out, CategoryTalentPostEntity&& answer) { out.didPostUploadData(std::move(answer)); },
            reportClientFailure));
}

} // namespace orvo
