#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UICollectionViewLayoutAttributes.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace orvo {

// The landscape content card of grids: picture, title, episode line and description, with
// add-to-playlist, share and download buttons that report the card's position to closures its
// user sets. The card is as high as its content needs.
class RectangleMediumCardCollectionCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    static constexpr const char* nibName = "RectangleMediumCardCollectionCell";
    static void registerNib();
    // The catalogue icons of the three buttons.
    static constexpr const char* kPlaylistImage = "ic_add_playlist";
    static constexpr const char* kShareImage = "ic_share_white";
    static constexpr const char* kDownloadImage = "ic_download_white";

    platform::WeakRef<platform::UILabel> descLabel;
    platform::WeakRef<platform::UILabel> episodeLabel;
    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UIImageView> cardImage;
    platform::WeakRef<platform::UIButton> downloadButton;
    std::function<void(int)> clickAddPlaylist;
    std::function<void(int)> clickShare;
    std::function<void(int)> clickDownload;
    // What the closures receive: 0 once loaded from the interface file.
    std::optional<int> index;

    void awakeFromNib() override;
    void onTappedAddPlaylist();
    void onTappedShare();
    void onTappedDownload();

    // The proposed attributes with the height the content needs at their width, raised to the
    // next whole point; origin and width stay as proposed.
    std::shared_ptr<platform::UICollectionViewLayoutAttributes>
    preferredLayoutAttributesFitting(const platform::UICollectionViewLayoutAttributes& proposed);
    void layoutSubviews() override;

private:
    // Lays the parts out at `width` and returns the bottom of the last one.
    double layOut(double width);
};

} // namespace orvo
