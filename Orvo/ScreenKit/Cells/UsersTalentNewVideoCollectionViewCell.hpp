#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// A video tile of the profile grids: thumbnail with its view count, the author's name and the
// title; the screen fills the parts.
class UsersTalentNewVideoCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "UsersTalentNewVideoCollectionViewCell";

    explicit UsersTalentNewVideoCollectionViewCell(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIImageView> videoImage;
    std::shared_ptr<platform::UILabel> totalViewLabel;
    std::shared_ptr<platform::UILabel> UserNameLabel;
    std::shared_ptr<platform::UILabel> titleNameLabel;
    std::shared_ptr<platform::UIButton> moreBtn;

    void layoutSubviews() override;
};

} // namespace orvo
