/*
 * Builds the video grid and answers its layout questions from the videos and error the caller
 * passes in, keeping no state between calls. The choice between videos and the message tile is
 * made in one place, and the count, the tile and its size all follow it. A caller must therefore
 * pass the same videos and error to each of them during one layout pass, or the count and the
 * tiles disagree.
 */
#include "Classes/UGC/TalentCompetitionDetail/CompetitionVideoGrid.hpp"

#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/VideoTalentSearchNewCollectionViewCell.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

namespace orvo::competitionVideoGrid {

namespace {

constexpr double kGridSpacing = 15;
constexpr double kMessageTileHeight = 160;

} // namespace

std::shared_ptr<platform::UICollectionView> makeGrid(const std::string& identifier,
                                                     platform::UIColor background) {
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->minimumLineSpacing = kGridSpacing;
    layout->minimumInteritemSpacing = kGridSpacing;
    auto grid = std::make_shared<platform::UICollectionView>(platform::CGRect{}, layout);
    grid->setAccessibilityIdentifier(identifier);
    grid->setBackgroundColor(background);
    grid->setScrollEnabled(false);
    grid->setAlwaysBounceVertical(true);
    grid->setShowsVerticalScrollIndicator(false);
    grid->setShowsHorizontalScrollIndicator(false);
    // The tiles are dequeued by these two identifiers, so both classes must be registered before
    // the grid asks for one.
    grid->registerClass<EmptyTalentSearchNewCollectionViewCell>(
        EmptyTalentSearchNewCollectionViewCell::reuseIdentifier);
    grid->registerClass<VideoTalentSearchNewCollectionViewCell>(
        VideoTalentSearchNewCollectionViewCell::reuseIdentifier);
    return grid;
}

bool showsMessage(const std::vector<VideoTalentEntityModel>& videos,
                  const std::optional<std::string>& error) {
    // An error wins over loaded videos, even when its text is empty.
    return error.has_value() || videos.empty();
}

int itemCount(const std::vector<VideoTalentEntityModel>& videos, const std::optional<std::string>& error) {
    return showsMessage(videos, error) ? 1 : static_cast<int>(videos.size());
}

std::shared_ptr<platform::UICollectionViewCell> tile(platform::UICollectionView& grid,
                                                     platform::IndexPath indexPath,
                                                     const std::vector<VideoTalentEntityModel>& videos,
                                                     const std::optional<std::string>& error, bool showsPin) {
    // Tile identifiers extend the grid's own: a grid named "videos" gives "videos.empty" or
    // "videos.0".
    const std::string prefix = grid.accessibilityIdentifier();
    if (showsMessage(videos, error)) {
        auto message = std::dynamic_pointer_cast<EmptyTalentSearchNewCollectionViewCell>(
            grid.dequeueReusableCell(EmptyTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath));
        message->setAccessibilityIdentifier(prefix + ".empty");
        message->showMessage(error ? "Ooops, something went wrong" : "No Videos", error.value_or(""));
        return message;
    }
    auto video = std::dynamic_pointer_cast<VideoTalentSearchNewCollectionViewCell>(
        grid.dequeueReusableCell(VideoTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath));
    video->setAccessibilityIdentifier(prefix + "." + std::to_string(indexPath.item));
    // The item index is not checked here: it must be below itemCount for the same videos.
    video->showVideo(videos[static_cast<std::size_t>(indexPath.item)], showsPin);
    return video;
}

platform::CGSize tileSize(double width, double heightPer161,
                          const std::vector<VideoTalentEntityModel>& videos,
                          const std::optional<std::string>& error) {
    if (showsMessage(videos, error)) {
        return {width, kMessageTileHeight};
    }
    // Three gaps of 15 are taken off: left edge, middle and right edge. A width of 367 gives (367
    // - 45) / 2 = 161, so the height then equals heightPer161.
    const double tileWidth = (width - 3 * kGridSpacing) / 2;
    return {tileWidth, tileWidth / 161 * heightPer161};
}

platform::UIEdgeInsets insets(const std::vector<VideoTalentEntityModel>& videos) {
    // With no videos the message tile takes the full width, so the sides must stay at zero.
    if (videos.empty()) {
        return {0, 0, kGridSpacing, 0};
    }
    return {kGridSpacing, kGridSpacing, kGridSpacing, kGridSpacing};
}

} // namespace orvo::competitionVideoGrid
