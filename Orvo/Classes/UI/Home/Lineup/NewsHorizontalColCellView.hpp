#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/NewsReGroupingData.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <optional>
#include <string>

namespace orvo {

// A news card (320 × 256): the cover with rounded top corners, the title, and one line with the
// article's sub-category, source and date.
class NewsHorizontalColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    platform::WeakRef<platform::UIView> mainView;
    platform::WeakRef<platform::UIImageView> imageView;
    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> descriptionLabel;

    void configureCell(const std::optional<graphql::NewsReGroupingData>& article,
                       const std::optional<graphql::MetaData>& meta);

    // "Monday, 04 Mar 2024 - 07:30" from the service's "2024-03-04T07:30:00+0700"; empty when the
    // article has no date or one that does not read.
    static std::string dateText(const std::optional<std::string>& publishDate);
    // "<sub-category> | <source> | <date>".
    static std::string descriptionText(const graphql::NewsReGroupingData& article);

    // Registers the interface file "NewsHorizontalColCellView" (once).
    static void registerNib();
};

} // namespace orvo
