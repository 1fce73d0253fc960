#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"

#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

void TalentUserFollowPresenter::draw() {
    if (auto* page = view.get())
        page->drawFollowList(state_);
}

void TalentUserFollowPresenter::loadFollowList() {
    const auto& [userID, isFollowers] = state_.opened;
    if (!userID || !isFollowers || !interactor) {
        state_.isLoading = false;
        draw();
        return;
    }
    state_.isLoading = true;
    draw();
    if (*isFollowers)
        interactor->getFollowers(*userID, 0, 0);
    else
        interactor->getFollowings(*userID, 0, 0);
}

void TalentUserFollowPresenter::filterChanged(const std::string& text) {
    if (text.empty() && state_.rows().empty())
        return; // nothing to bring back
    state_.filter = text;
    draw();
}

// Followers show the empty view unless an accepted answer has rows; followings show what an
// accepted answer has, and nothing otherwise. A failure keeps the rows shown, if any. The log gives
// the outcome and the row count only: the rows carry other users' contact data.
void TalentUserFollowPresenter::followListAnswered(bool followers,
                                                   ApiOutcome<UserSearchTalentNewEntity> outcome) {
    using Rows = TalentUserFollowState::Rows;
    state_.isLoading = false;
    if (auto* answer = outcome.model()) {
        const bool accepted = answer->status && answer->status->code == 200;
        std::printf("follow list: status %lld, %zu rows\n",
                    static_cast<long long>(answer->status ? answer->status->code : 0),
                    answer->data ? answer->data->size() : 0);
        if (!followers)
            state_.list = LoadState<Rows>::loaded(accepted ? answer->data.value_or(Rows{}) : Rows{});
        else if (accepted && answer->data && !answer->data->empty())
            state_.list = LoadState<Rows>::loaded(std::move(*answer->data));
        else
            state_.list = LoadState<Rows>::failed(kNoFollowers);
    } else {
        std::printf("follow list failed: %s\n", outcome.failure()->message.c_str());
        if (state_.rows().empty())
            state_.list = LoadState<Rows>::failed(outcome.failure()->message);
    }
    draw();
}

} // namespace orvo
