#pragma once

#include "App/Upload/CompetitionJoin.hpp"
#include "Classes/UGC/TalentCompetition/Model/ComListType.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <array>
#include <cstddef>

namespace orvo {

// What the Competition tab shows: each group's list (a failed group shows its header only), which
// groups are open, and where the join and upload road stands.
struct CompetitionTalentState {
    std::array<LoadState<CompetitionTalentEntity>, 3> lists = {LoadState<CompetitionTalentEntity>::loading(),
                                                               LoadState<CompetitionTalentEntity>::loading(),
                                                               LoadState<CompetitionTalentEntity>::loading()};
    std::array<bool, 3> expanded = {true, true, true};
    CompetitionJoin join;

    const LoadState<CompetitionTalentEntity>& list(ComListType type) const {
        return lists[static_cast<std::size_t>(type)];
    }
    bool isExpanded(ComListType type) const { return expanded[static_cast<std::size_t>(type)]; }
    // The list requests not yet answered: the spinner runs and the lists hide while there are any.
    int pendingLists() const {
        int pending = 0;
        for (const auto& list : lists)
            pending += list.isLoading() ? 1 : 0;
        return pending;
    }
    // The competitions a group's answer holds, open or folded.
    const std::vector<CompetitionTalentEntityModel>* competitions(ComListType type) const {
        const auto* answer = list(type).value();
        return answer && answer->data ? &*answer->data : nullptr;
    }
    // The cards a group shows now (none while folded).
    std::size_t cardCount(ComListType type) const {
        const auto* shown = competitions(type);
        return shown && isExpanded(type) ? shown->size() : 0;
    }

    bool operator==(const CompetitionTalentState&) const = default;
};

} // namespace orvo
