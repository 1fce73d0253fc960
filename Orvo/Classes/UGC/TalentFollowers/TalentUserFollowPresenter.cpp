#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"

#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"

namespace orvo {

void TalentUserFollowPresenter::loadFollowList() {
    auto* page = view.get();
    if (page) {
        page->showFollowListLoading(true);
    }
    if (!userID || !isFollowers || !interactor) {
        if (page) {
            page->showFollowListLoading(false);
        }
        return;
    }
    if (*isFollowers) {
        interactor->getFollowers(*userID, 0, 0);
    } else {
        interactor->getFollowings(*userID, 0, 0);
    }
}

void TalentUserFollowPresenter::followListLoaded(bool followers, UserSearchTalentNewEntity answer) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    page->showFollowListLoading(false);
    if (followers) {
        page->showFollowersResult(answer);
    } else {
        page->showFollowingsResult(answer);
    }
}

void TalentUserFollowPresenter::followListFailed(const std::string& message) {
    if (auto* page = view.get()) {
        page->showFollowListLoading(false);
        page->showFollowListFailure(message);
    }
}

} // namespace orvo
