#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// The short-video lists' empty or error tile: a heading and a line under it.
class EmptyTalentSearchNewCollectionViewCell : public platform::UICollectionViewCell {
public:
    EmptyTalentSearchNewCollectionViewCell();

    std::shared_ptr<platform::UILabel> topLabel;
    std::shared_ptr<platform::UILabel> botLabel;

    void layoutSubviews() override;
};

// One video of a creator's grid: the thumbnail, the creator, two lines of title, the views.
class UsersTalentNewVideoCollectionViewCell : public platform::UICollectionViewCell {
public:
    UsersTalentNewVideoCollectionViewCell();

    std::shared_ptr<platform::UIImageView> videoImage;
    std::shared_ptr<platform::UILabel> totalViewLabel;
    std::shared_ptr<platform::UILabel> UserNameLabel;
    std::shared_ptr<platform::UILabel> titleNameLabel;
    // Has no action on the profiles.
    std::shared_ptr<platform::UIButton> moreBtn;

    void layoutSubviews() override;
};

} // namespace orvo
