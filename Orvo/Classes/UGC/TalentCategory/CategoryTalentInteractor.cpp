#include "Classes/UGC/TalentCategory/CategoryTalentInteractor.hpp"

#include "Classes/UGC/Upload/Model/JoinCompetitionModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <utility>

namespace orvo {

namespace {

using Output = CategoryTalentInteractorOutputProtocol;

// A client failure reaches didFail; an undecodable answer (printed by the decoder) nobody.
template <class Model>
std::function<void(const kits::http::Result&)>
deliverSheetAnswer(std::weak_ptr<Output> output, std::function<void(Output&, Model&&)> decoded) {
    return [output = std::move(output), decoded = std::move(decoded)](const kits::http::Result& result) {
        auto target = output.lock();
        if (!target)
            return;
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        if (auto* model = outcome.model())
            decoded(*target, std::move(*model));
        else if (outcome.failure()->kind != ApiFailure::Kind::decode)
            target->didFail(outcome.failure()->message);
    };
}

} // namespace

void CategoryTalentInteractor::getCategoryList() {
    provider.request(
        ApiConstant::UGCCompetitionList{},
        deliverSheetAnswer<CategoryTalentEntity>(output, [](Output& out, CategoryTalentEntity&& entity) {
            out.didGetCategories(std::move(entity));
        }));
}

void CategoryTalentInteractor::joinCompetition(std::int64_t competitionID) {
    provider.request(ApiConstant::UGCJoinCompetition{competitionID},
                     deliverSheetAnswer<JoinCompetitionModel>(
                         output, [competitionID](Output& out, JoinCompetitionModel&& answer) {
                             if (answer.status)
                                 out.didJoinCompetition(answer.status->code, competitionID);
                         }));
}

void CategoryTalentInteractor::postUploadData(std::int64_t competitionID, const std::string& title) {
    provider.request(ApiConstant::UGCCompetitionPost{competitionID, title},
                     deliverSheetAnswer<CategoryTalentPostEntity>(
                         output, [](Output& out, CategoryTalentPostEntity&& entity) {
                             out.didPostUploadData(std::move(entity));
                         }));
}

} // namespace orvo
