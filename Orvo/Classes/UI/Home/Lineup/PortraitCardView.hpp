#pragma once

#include "Classes/UI/Home/Model/PortraitTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>
#include <string>

namespace orvo {

// How a card of the portrait, square and square-mini rows draws its item.
struct PortraitCardStyle {
    bool landscapePicture = false; // the landscape picture instead of the portrait one
    platform::UIViewContentMode pictureMode = platform::UIViewContentMode::scaleAspectFill;
    bool capitalizedLabel = true;
    platform::UIColor premiumBadge = palette::premiumYellow;
    bool roundedCard = true; // the card itself (not only its picture) has rounded corners
};

// A card of a portrait, square or square-mini row: the picture, a badge with the item's label,
// and for premium items the expiry text and the premium marker.
class PortraitCardView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    virtual PortraitCardStyle style() const = 0;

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

    // Registers the interface file `name` of a card of class `Card` and `size` (once).
    template <class Card> static void registerNib(const std::string& name, platform::CGSize size) {
        registerCardNib(name, size, [](platform::CGRect frame) -> std::shared_ptr<PortraitCardView> {
            return std::make_shared<Card>(frame);
        });
    }

private:
    static void registerCardNib(const std::string& name, platform::CGSize size,
                                std::shared_ptr<PortraitCardView> (*make)(platform::CGRect));
};

// The portrait row's card (130 × 170).
class VideoPortraitColCellView : public PortraitCardView {
public:
    using PortraitCardView::PortraitCardView;
    PortraitCardStyle style() const override { return {}; }
};

// The square-mini row's card (100 × 100): the landscape picture, the label as delivered, a pure
// yellow premium badge.
class SquareMiniColCellView : public PortraitCardView {
public:
    using PortraitCardView::PortraitCardView;
    PortraitCardStyle style() const override {
        return {true, platform::UIViewContentMode::scaleAspectFill, false, platform::UIColor::rgba(1, 1, 0),
                false};
    }
};

// The square row's card (160 × 150): the portrait picture stretched to the card.
class SquareColCellView : public PortraitCardView {
public:
    using PortraitCardView::PortraitCardView;
    PortraitCardStyle style() const override {
        return {false, platform::UIViewContentMode::scaleToFill, true, palette::premiumYellow, false};
    }
};

} // namespace orvo
