#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowProtocols.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowState.hpp"

#include <string>

namespace orvo {

class TalentUserFollowRouter;

// Owns what a creator's follower or following list shows: asks for the list, judges the answer and
// filters the rows by the search text. Holds the page weakly.
class TalentUserFollowPresenter
    : public ModulePresenter<TalentUserFollowViewProtocol, TalentUserFollowInteractorInputProtocol,
                             TalentUserFollowRouter>,
      public TalentUserFollowInteractorOutputProtocol {
public:
    // The text of the followers' empty view.
    static constexpr const char* kNoFollowers =
        "Sorry, you dan\xE2\x80\x99t have any follower, keep make amazing creation";

    const TalentUserFollowState& state() const { return state_; }

    // Whose list and which; called by the factory.
    void open(TalentUserFollowInput input) { state_.opened = input; }

    // The whole list in one request (page 0, length 0). Without a user id or a list kind nothing
    // can be asked: the loading ends and the list stays empty.
    void loadFollowList();
    void filterChanged(const std::string& text);

    void followListAnswered(bool isFollowers, ApiOutcome<UserSearchTalentNewEntity> outcome) override;

private:
    void draw();

    TalentUserFollowState state_;
};

} // namespace orvo
