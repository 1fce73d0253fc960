/*
 * Builds the card row in code and registers that builder under a nib name, so lists can load it
 * like an interface file. The builder creates the views, constrains them inside the content view
 * and then hands them to the cell's weak references. The two bookmark methods later restyle one of
 * those buttons, relying on images the builder has registered.
 */
#include "Classes/CustomView/RectangleMediumCardCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <memory>

namespace orvo {

using namespace platform;

namespace {

constexpr CGFloat kCardImageWidth = 150;
constexpr CGFloat kCardImageHeight = 84;

// Registers the missing image names and leaves known ones untouched: 160 by 90 for the
// placeholder, 22 by 22 for the icons. It has to run before iconButton and the bookmark methods,
// which dereference the looked-up image without a check.
void registerCardImages() {
    for (const char* name :
         {"ic_my_list", "ic_add_playlist", "ic_share_white", "ic_download_white", "placeholder_landscape"}) {
        if (!UIImage::named(name)) {
            UIImage::registerNamed(name, std::string(name) == "placeholder_landscape" ? CGSize{160, 90}
                                                                                      : CGSize{22, 22});
        }
    }
}

std::shared_ptr<UIButton> iconButton(const char* image, const std::string& identifier) {
    auto button = std::make_shared<UIButton>();
    // Template rendering draws the icon in the button's tint, which is what lets showBookmarked
    // turn it blue.
    button->setImage(UIImage::named(image)->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    button->setTintColor(UIColor::white());
    button->setAccessibilityIdentifier(identifier);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    return button;
}

std::shared_ptr<UILabel> cardLabel(UIFont font, UIColor color, int lines, const std::string& identifier) {
    auto text = nibparts::label(font, color, lines, NSTextAlignment::left);
    text->setAccessibilityIdentifier(identifier);
    text->setTranslatesAutoresizingMaskIntoConstraints(false);
    return text;
}

// Picture on the left; season, title and description beside it; the three buttons under the
// texts. The description fixes the row's height from its lines.
nibparts::Views cardRow(Object*) {
    registerCardImages();
    const CGFloat width = UIScreen::main().bounds().size.width;
    // The row height of 100 is the 84 point picture with 8 points above and below.
    auto row = std::make_shared<RectangleMediumCardCell>(
        NSCoder{{0, 0, width, RectangleMediumCardCell::kRowHeight}});
    auto& content = *row->contentView();
    auto image = std::make_shared<UIImageView>();
    image->setAccessibilityIdentifier("card.image");
    image->setTranslatesAutoresizingMaskIntoConstraints(false);
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    auto season = cardLabel(UIFont::systemFont(11), UIColor::lightGray(), 1, "card.season");
    auto title = cardLabel(UIFont::boldSystemFont(13), UIColor::white(), 2, "card.title");
    auto kind = cardLabel(UIFont::systemFont(11), UIColor::lightGray(), 1, "card.type");
    // The kind line and the description are both pinned 2 points under the title, so they would
    // overlap if shown together; the kind line starts hidden.
    kind->setHidden(true);
    auto desc = cardLabel(UIFont::systemFont(11), UIColor::lightGray(), 1, "card.desc");
    auto download = iconButton("ic_download_white", "card.download");
    // A hidden button keeps its constraints. Download is the leftmost of the three, so hiding it
    // leaves no gap between share and bookmark.
    download->setHidden(true);
    auto share = iconButton("ic_share_white", "card.share");
    auto bookmark = iconButton("ic_add_playlist", "card.bookmark");
    // How far the viewer got, along the picture's bottom edge; hidden until a list shows it.
    auto progress = std::make_shared<UIProgressView>();
    progress->setAccessibilityIdentifier("card.progress");
    progress->setHidden(true);
    progress->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The views must be in the content view before constraints between them are activated. Order
    // also sets the drawing order: progress comes after the picture and so lies on top of it.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             image, season, title, kind, desc, download, share, bookmark, progress}) {
        content.addSubview(view);
    }
    // Kept in a variable so the cell can expose it and a screen can change the gap between season
    // and title.
    auto titleTop = title->topAnchor().constraint(season->bottomAnchor(), 2);
    // In a content view 375 wide the picture spans x 16 to 166 and the texts 176 to 359. From the
    // right, bookmark takes 335 to 359, share 299 to 323 and download 263 to 287. The buttons
    // start 20 points above the picture's bottom edge, at y 72, and end at 96.
    NSLayoutConstraint::activate({
        image->leadingAnchor().constraint(content.leadingAnchor(), 16),
        image->topAnchor().constraint(content.topAnchor(), 8),
        image->widthAnchor().constraint(kCardImageWidth),
        image->heightAnchor().constraint(kCardImageHeight),
        season->leadingAnchor().constraint(image->trailingAnchor(), 10),
        season->trailingAnchor().constraint(content.trailingAnchor(), -16),
        season->topAnchor().constraint(content.topAnchor(), 8),
        titleTop,
        title->leadingAnchor().constraint(season->leadingAnchor()),
        title->trailingAnchor().constraint(season->trailingAnchor()),
        kind->leadingAnchor().constraint(season->leadingAnchor()),
        kind->topAnchor().constraint(title->bottomAnchor(), 2),
        desc->leadingAnchor().constraint(season->leadingAnchor()),
        desc->trailingAnchor().constraint(season->trailingAnchor()),
        desc->topAnchor().constraint(title->bottomAnchor(), 2),
        bookmark->trailingAnchor().constraint(content.trailingAnchor(), -16),
        bookmark->topAnchor().constraint(image->bottomAnchor(), -20),
        bookmark->widthAnchor().constraint(24),
        bookmark->heightAnchor().constraint(24),
        share->trailingAnchor().constraint(bookmark->leadingAnchor(), -12),
        share->topAnchor().constraint(bookmark->topAnchor()),
        share->widthAnchor().constraint(24),
        share->heightAnchor().constraint(24),
        download->trailingAnchor().constraint(share->leadingAnchor(), -12),
        download->topAnchor().constraint(bookmark->topAnchor()),
        download->widthAnchor().constraint(24),
        download->heightAnchor().constraint(24),
        progress->leadingAnchor().constraint(image->leadingAnchor()),
        progress->trailingAnchor().constraint(image->trailingAnchor()),
        progress->bottomAnchor().constraint(image->bottomAnchor()),
        progress->heightAnchor().constraint(3),
    });
    // The cell refers to its parts weakly; the content view's hierarchy keeps them alive once the
    // local pointers are gone.
    row->cardImage = image.get();
    row->seasonLabel = season.get();
    row->titleLabel = title.get();
    row->contentType = kind.get();
    row->descLabel = desc.get();
    row->downloadButton = download.get();
    row->shareButton = share.get();
    row->addPlaylistButton = bookmark.get();
    row->titleTopConstant = titleTop.get();
    row->progressView = progress.get();
    return {row};
}

} // namespace

void RectangleMediumCardCell::showBookmarked() {
    // The reference is empty on a cell that was not built by cardRow, and then nothing changes.
    if (auto* button = addPlaylistButton.get()) {
        button->setImage(
            UIImage::named("ic_my_list")->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
        // The divisor is a double on purpose: 121 / 255 in integers would be 0, while this gives
        // about 0.47 for green.
        button->setTintColor(UIColor(0, 121 / 255.0, 1, 1));
    }
}

void RectangleMediumCardCell::showNotBookmarked() {
    if (auto* button = addPlaylistButton.get()) {
        // Image and tint are both set back, so a reused cell does not keep the look of its
        // previous item.
        button->setImage(
            UIImage::named("ic_add_playlist")->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
        button->setTintColor(UIColor::white());
    }
}

void registerRectangleMediumCardCellNib() {
    if (!UINib::exists("RectangleMediumCardCell")) {
        UINib::registerNib("RectangleMediumCardCell", cardRow);
    }
}

} // namespace orvo
