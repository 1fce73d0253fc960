#pragma once

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>

namespace orvo {

// The account menu's continue-watching row with its strip of unfinished videos.
class CellWatch : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "CellWatch";
    static constexpr platform::CGFloat kHeight = 160;

    CellWatch();

    platform::WeakRef<platform::UIImageView> ivMenu;
    platform::WeakRef<platform::UILabel> titleMenu;
    platform::WeakRef<platform::UICollectionView> collectionView;
};

} // namespace orvo
