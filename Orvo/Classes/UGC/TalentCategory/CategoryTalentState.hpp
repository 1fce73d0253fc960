#pragma once

#include "App/Upload/CompetitionJoin.hpp"
#include "Classes/UGC/TalentCategory/Model/CategoryTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <vector>

namespace orvo {

// What the upload category sheet shows: the categories of the competitions taking uploads, and
// where the join and upload road stands.
struct CategoryTalentState {
    LoadState<std::vector<CategoryTalentEntityModel>> categories =
        LoadState<std::vector<CategoryTalentEntityModel>>::loading();
    CompetitionJoin join;

    // The rows shown: none while loading or after a failure.
    const std::vector<CategoryTalentEntityModel>& rows() const {
        static const std::vector<CategoryTalentEntityModel> kNone;
        const auto* shown = categories.value();
        return shown ? *shown : kNone;
    }
};

} // namespace orvo
