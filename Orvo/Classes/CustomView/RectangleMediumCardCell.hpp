#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIProgressView.hpp"
#include "platform/uikit/UITableViewCell.hpp"

namespace orvo {

// The landscape content card row of the list screens (nib "RectangleMediumCardCell"): a picture,
// the season line, title, kind and description, and the download, share and bookmark buttons.
// The screens that use it fill the parts they need.
class RectangleMediumCardCell : public platform::UITableViewCell {
public:
    using platform::UITableViewCell::UITableViewCell;

    // The row's height: the picture and its margins.
    static constexpr platform::CGFloat kRowHeight = 100;

    platform::WeakRef<platform::UIImageView> cardImage;
    platform::WeakRef<platform::UILabel> seasonLabel;
    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> contentType;
    platform::WeakRef<platform::UILabel> descLabel;
    platform::WeakRef<platform::UIButton> downloadButton;
    platform::WeakRef<platform::UIButton> shareButton;
    platform::WeakRef<platform::UIButton> addPlaylistButton;
    platform::WeakRef<platform::UIProgressView> progressView;
    platform::WeakRef<platform::NSLayoutConstraint> titleTopConstant;

    // The bookmark button as "in my list": "ic_my_list", tinted blue.
    void showBookmarked();
    // The bookmark button as "not in my list": "ic_add_playlist", tinted white.
    void showNotBookmarked();
};

// Registers the nib "RectangleMediumCardCell" (once).
void registerRectangleMediumCardCellNib();

} // namespace orvo
