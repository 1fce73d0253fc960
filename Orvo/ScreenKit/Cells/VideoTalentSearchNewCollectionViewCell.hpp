#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// One short video of a grid: thumbnail, creator, title and views; the pin marker and its note
// where the screen shows pins.
class VideoTalentSearchNewCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "VideoTalentSearchNewCollectionViewCell";

    explicit VideoTalentSearchNewCollectionViewCell(const platform::CGRect& frame = {});

    // Without pins the pin views stay as they are.
    void showVideo(const VideoTalentEntityModel& video, bool showsPin);
    void layoutSubviews() override;

    std::shared_ptr<platform::UIImageView> videoImage;
    std::shared_ptr<platform::UILabel> UserNameLabel;
    std::shared_ptr<platform::UILabel> titleNameLabel;
    std::shared_ptr<platform::UILabel> totalViewLabel;
    std::shared_ptr<platform::UIImageView> pinnedImageView;
    std::shared_ptr<platform::UIButton> notePinnedButton;
};

} // namespace orvo
