#pragma once

#include "Classes/UGC/TalentComments/Model/TalentCommentsEntity.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A user's comment: the round avatar, the name, how long ago, and the text.
class UserCommentCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "UserCommentCell";
    static constexpr double height = 76;

    UserCommentCell();

    std::shared_ptr<platform::UIView> UserProfileImg;
    std::shared_ptr<platform::UIImageView> imageProfile;
    std::shared_ptr<platform::UILabel> usernameLbl;
    std::shared_ptr<platform::UILabel> timeLbl;
    std::shared_ptr<platform::UILabel> commentLbl;
    std::optional<Comment> comment;

    // Fills the parts the comment has; an absent part leaves its view as it was.
    void configure(std::optional<Comment> shown);
    void layoutSubviews() override;
};

} // namespace orvo
