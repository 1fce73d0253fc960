#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// Told which video of the row was tapped.
class TalentComVideoTableViewCellDelegate : public virtual platform::Object {
public:
    virtual void didSelectCompetitionVideo(std::int64_t videoID, std::int64_t index) = 0;
};

// A table row holding a two-column grid of short videos (as tall as its content, not scrolling),
// with the competition grid's error and "No Videos" tiles.
class TalentComVideoTableViewCell : public platform::UITableViewCell,
                                    public platform::UICollectionViewDataSource,
                                    public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr const char* reuseIdentifier = "TalentComVideoTableViewCell";

    TalentComVideoTableViewCell();

    std::shared_ptr<platform::UICollectionView> collectionView;
    platform::WeakRef<TalentComVideoTableViewCellDelegate> delegate;
    // The owner fills these, then calls reloadGrid.
    std::vector<VideoTalentEntityModel> listVideo;
    std::optional<std::string> errorMessage;

    // Reloads the grid and takes its content's height.
    void reloadGrid();
    double collectionViewHeight() const;
    void layoutSubviews() override;

    int numberOfItems(platform::UICollectionView& grid, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& grid,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& grid,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& grid,
                                                          int section) override;
    void didSelectItem(platform::UICollectionView& grid, platform::IndexPath indexPath) override;

private:
    double collectionViewHeight_ = 0;
};

} // namespace orvo
