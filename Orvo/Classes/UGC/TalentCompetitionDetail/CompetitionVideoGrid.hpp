#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UICollectionView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The two-column grid of a competition's videos, as the detail page and the competition rows show
// it: video tiles 15 points apart, or one message tile ("Ooops, something went wrong" over the
// error, "No Videos") in their place. The grid does not scroll: it is as tall as its content.
namespace competitionVideoGrid {

// The grid with both tiles registered.
std::shared_ptr<platform::UICollectionView> makeGrid(const std::string& identifier,
                                                     platform::UIColor background);

// Whether the grid shows its one message tile instead of videos.
bool showsMessage(const std::vector<VideoTalentEntityModel>& videos, const std::optional<std::string>& error);
int itemCount(const std::vector<VideoTalentEntityModel>& videos, const std::optional<std::string>& error);
// The tile at `indexPath`; `showsPin` fills the pin badge and note.
std::shared_ptr<platform::UICollectionViewCell> tile(platform::UICollectionView& grid,
                                                     platform::IndexPath indexPath,
                                                     const std::vector<VideoTalentEntityModel>& videos,
                                                     const std::optional<std::string>& error, bool showsPin);
// A video tile is (width - 45) / 2 wide and `heightPer161` / 161 of that high; the message tile is
// `width` by 160.
platform::CGSize tileSize(double width, double heightPer161,
                          const std::vector<VideoTalentEntityModel>& videos,
                          const std::optional<std::string>& error);
// 15 points around the videos; with none only 15 below.
platform::UIEdgeInsets insets(const std::vector<VideoTalentEntityModel>& videos);

} // namespace competitionVideoGrid

} // namespace orvo
