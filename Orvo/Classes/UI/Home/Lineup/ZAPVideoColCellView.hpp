#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/ZapVideoDetailData.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>
#include <string>

namespace orvo {

// A short-video card (159 × 286): the contestant's name, the thumbnail, the view count and the
// video's title.
class ZAPVideoColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UILabel> usernameLabel;
    platform::WeakRef<platform::UIImageView> imageView;
    platform::WeakRef<platform::UILabel> viewsCountLabel;
    platform::WeakRef<platform::UILabel> videoTitleLabel;

    void configureCell(const std::optional<graphql::ZapVideoDetailData>& video,
                       const std::optional<graphql::MetaData>& meta);

    // The contestant's first non-empty display name, nickname, e-mail or phone number.
    static std::string contestantName(const graphql::ZapVideoDetailData& video);

    // Registers the interface file "ZAPVideoColCellView" (once).
    static void registerNib();
};

} // namespace orvo
