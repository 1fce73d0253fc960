#pragma once

#include "Classes/UI/Home/Model/PortraitTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>
#include <string>

namespace orvo {

// A portrait card (130 × 170): the picture, a badge with the item's label, and for premium items
// the expiry text and the premium marker.
class VideoPortraitColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIImageView> imageView;
    platform::WeakRef<platform::UILabel> newLabel;
    platform::WeakRef<platform::UILabel> expireInLabel;
    platform::WeakRef<platform::UIView> premiumView;

    void configureCell(const std::optional<PortraitTypeData>& item,
                       const std::optional<graphql::MetaData>& meta);

    // The address of a card picture: the value itself when it is a URL the system opens, else the
    // meta block's image path, "250" and the value.
    static std::string imageAddress(const std::string& image, const std::optional<graphql::MetaData>& meta);
    // "live now" → "Live Now".
    static std::string capitalized(const std::string& text);

    // Registers the interface file "VideoPortraitColCellView" (once).
    static void registerNib();
};

} // namespace orvo
