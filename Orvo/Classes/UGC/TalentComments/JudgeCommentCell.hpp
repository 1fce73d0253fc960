#pragma once

#include "Classes/UGC/TalentComments/Model/TalentCommentJudgeEntity.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A judge's video reply: the judge's avatar and name, the video's title as the comment, the video's
// thumbnail and how long ago.
class JudgeCommentCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "JudgeCommentCell";
    static constexpr double height = 132;

    JudgeCommentCell();

    std::shared_ptr<platform::UIImageView> imageUserJudge;
    std::shared_ptr<platform::UILabel> usernameLbl;
    std::shared_ptr<platform::UILabel> commentLabel;
    std::shared_ptr<platform::UIImageView> videoJudge;
    std::shared_ptr<platform::UILabel> timeStampLabel;
    std::optional<CommentJudge> commentJudge;

    // Name and title always; both pictures and the time only when both addresses form URLs.
    void configure(std::optional<CommentJudge> shown);
    void layoutSubviews() override;
};

} // namespace orvo
