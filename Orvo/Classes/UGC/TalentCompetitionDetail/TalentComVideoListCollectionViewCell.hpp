#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A single video tile of a competition list: picture, title, author, views and a pinned badge. Its
// fonts are set here; what fills it is up to the list that hosts it.
class TalentComVideoListCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "TalentComVideoListCollectionViewCell";

    explicit TalentComVideoListCollectionViewCell(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> authorLabel;
    std::shared_ptr<platform::UILabel> viewLabel;
    std::shared_ptr<platform::UIImageView> pinnedImageView;
    std::optional<VideoTalentEntityModel> video;

    void layoutSubviews() override;
};

} // namespace orvo
