#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The grid cell of the short-video home and its category pages: the thumbnail, the author, the
// title and the views of a video; or a banner slot ("ads") or a blank dark tile ("black").
class HomeCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "HomeCollectionViewCell";

    explicit HomeCollectionViewCell(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIView> contentViewHome;
    std::shared_ptr<platform::UIImageView> talentImageView;
    std::shared_ptr<platform::UILabel> talenNameLabel;
    std::shared_ptr<platform::UILabel> talentComentLabel;
    std::shared_ptr<platform::UILabel> talentViewerLabel;
    std::shared_ptr<platform::UIView> viewBannerAds;
    std::shared_ptr<platform::UIView> viewHideVideo;

    // Fills the cell from a video (the thumbnail over "placeholder_portrait"); an absent one
    // leaves it as it was.
    void setVideos(const std::optional<VideoTalentEntityModel>& video);
    // Shows the banner area for "ads", the blank cover for "black", neither otherwise.
    void configureSlot(const std::string& displayName);
    // Puts `banner` into the banner area (a banner has one superview: it leaves its last slot).
    void attachBanner(const std::shared_ptr<platform::UIView>& banner);
    void layoutSubviews() override;
};

} // namespace orvo
