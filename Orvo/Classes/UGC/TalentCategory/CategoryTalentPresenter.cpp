#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"

#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"

#include <utility>

namespace orvo {

void CategoryTalentPresenter::didGetCategories(CategoryTalentEntity answer) {
    if (auto* sheet = view.get()) {
        sheet->updateLoadingState();
        sheet->showCategories(std::move(answer));
    }
}

void CategoryTalentPresenter::didJoinCompetition(std::int64_t code, std::int64_t competitionId) {
    if (auto* sheet = view.get()) {
        sheet->updateLoadingState();
        sheet->showJoinResult(code, competitionId);
    }
}

void CategoryTalentPresenter::didPostUploadData(CategoryTalentPostEntity answer) {
    if (auto* sheet = view.get()) {
        sheet->updateLoadingState();
        sheet->startUpload(std::move(answer));
    }
}

void CategoryTalentPresenter::didFail(const std::string& message) {
    if (auto* sheet = view.get()) {
        sheet->updateLoadingState();
        sheet->showRequestError(message);
    }
}

} // namespace orvo
