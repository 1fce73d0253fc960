#pragma once

#include "Classes/UGC/TalentVideo/VoteUser.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

// The feed's side of the vote pop-up: asked for more votes, it takes the viewer to the
// competitions.
class VoteDelegate : public virtual platform::Object {
public:
    ~VoteDelegate() override = default;
    virtual void moreVotesRequested() = 0;
};

// Owns the vote pop-up for one showing: shows it over the key window and takes it away. While it
// shows, the window holds the view and the view holds this owner; closing lets both go.
class VoteUserView : public VoteUserDelegate, public std::enable_shared_from_this<VoteUserView> {
public:
    static std::shared_ptr<VoteUserView> make();

    platform::WeakRef<VoteDelegate> delegate;
    std::shared_ptr<VoteUser> contentView;

    void getMoreVote() override;
    void closeVote() override { dismiss(); }
    // Both run on the main queue, after the current turn.
    void show(const std::string& url);
    void dismiss();
};

} // namespace orvo
