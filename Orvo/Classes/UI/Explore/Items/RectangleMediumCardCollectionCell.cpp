/*
 * Builds a card with a picture, three texts and three buttons, lays it out by hand and reports the
 * height it needs. One layout routine serves both drawing and measuring, so the height promised to
 * the grid matches what is placed. Button taps go to closures set from outside, together with the
 * card's index. The registered builder must have connected the outlets before a layout can place
 * the picture and texts.
 */
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

using platform::CGRect;
using platform::CGSize;
using platform::UIColor;

namespace {

// Used around the texts and under the picture; half of it separates the buttons from the card's
// right edge.
constexpr double kMargin = 8;
constexpr double kButton = 28;

// The picture keeps the 16:9 shape of the service's landscape images.
double pictureHeight(double width) {
    // A width of 320 gives a height of 180, the size the builder starts the picture with.
    return width * 9 / 16;
}

std::shared_ptr<platform::UILabel> cardLabel(platform::UIFont font, UIColor colour, int lines,
                                             const std::string& identifier) {
    auto label = std::make_shared<platform::UILabel>(CGRect{0, 0, 100, 18});
    label->setFont(font);
    label->setTextColor(colour);
    label->setNumberOfLines(lines);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// A button drawn as the white catalogue icon `image` (registered at the button's size when the
// catalogue has none, as in the tests).
std::shared_ptr<platform::UIButton> cardButton(const char* image, const std::string& identifier) {
    // The image must exist before it is used below, where the result of the lookup is dereferenced
    // without a test.
    if (!platform::UIImage::named(image)) {
        platform::UIImage::registerNamed(image, CGSize{22, 22});
    }
    auto button = std::make_shared<platform::UIButton>(CGRect{0, 0, kButton, kButton});
    // In template mode the icon's own colours are ignored and the tint set next is drawn.
    button->setImage(
        platform::UIImage::named(image)->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate));
    button->setTintColor(UIColor::white());
    button->setAccessibilityIdentifier(identifier);
    return button;
}

// Does nothing unless both a closure and an index are set, since calling an empty std::function
// throws.
void call(const std::function<void(int)>& closure, std::optional<int> index) {
    if (closure && index) {
        closure(*index);
    }
}

} // namespace

void RectangleMediumCardCollectionCell::registerNib() {
    if (platform::UINib::exists(nibName)) {
        return;
    }
    // Each instantiation runs this builder and yields a new card. The owner is ignored, because
    // the outlets belong to the card itself.
    platform::UINib::registerNib(nibName, [](platform::Object*) {
        auto card = std::make_shared<RectangleMediumCardCollectionCell>(CGRect{0, 0, 320, 200});
        auto content = card->contentView();
        auto picture = std::make_shared<platform::UIImageView>(CGRect{0, 0, 320, 180});
        picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setBackgroundColor(palette::surfaceGrey);
        picture->setAccessibilityIdentifier("card.image");
        content->addSubview(picture);
        auto title = cardLabel(platform::UIFont::boldSystemFont(14), UIColor::white(), 2, "card.title");
        auto episode = cardLabel(platform::UIFont::systemFont(12), UIColor::lightGray(), 1, "card.episode");
        auto desc =
            cardLabel(platform::UIFont::systemFont(12), UIColor::rgb255(0xB0, 0xB0, 0xB0), 2, "card.desc");
        for (const auto& label : {title, episode, desc}) {
            content->addSubview(label);
        }
        auto playlist = cardButton(kPlaylistImage, "card.addPlaylist");
        auto share = cardButton(kShareImage, "card.share");
        auto download = cardButton(kDownloadImage, "card.download");
        // The targets are plain pointers to the card. The buttons sit in the card's own content
        // view, and capturing the shared pointer instead would make a cycle.
        playlist->addTarget(card.get(), &RectangleMediumCardCollectionCell::onTappedAddPlaylist,
                            platform::touchUpInside);
        share->addTarget(card.get(), &RectangleMediumCardCollectionCell::onTappedShare,
                         platform::touchUpInside);
        download->addTarget(card.get(), &RectangleMediumCardCollectionCell::onTappedDownload,
                            platform::touchUpInside);
        // The order of adding matters: layoutSubviews stacks the buttons in subview order, so this
        // puts the playlist on top, then share, then download.
        for (const auto& button : {playlist, share, download}) {
            content->addSubview(button);
        }
        card->cardImage = picture;
        card->titleLabel = title;
        card->episodeLabel = episode;
        card->descLabel = desc;
        card->downloadButton = download;
        return std::vector<std::shared_ptr<platform::UIView>>{card};
    });
}

void RectangleMediumCardCollectionCell::awakeFromNib() {
    platform::UICollectionViewCell::awakeFromNib();
    // Gives the card an index from the start, so that a tap reaches its closure even before
    // another index is assigned.
    index = 0;
}

void RectangleMediumCardCollectionCell::onTappedAddPlaylist() {
    call(clickAddPlaylist, index);
}

void RectangleMediumCardCollectionCell::onTappedShare() {
    call(clickShare, index);
}

void RectangleMediumCardCollectionCell::onTappedDownload() {
    call(clickDownload, index);
}

// Places the picture and then the texts below it, and returns the height they take with the bottom
// margin. At width 320 the picture ends at 180 and the texts start at 188; a single title 17 high
// moves y to 209, and the result is 217.
double RectangleMediumCardCollectionCell::layOut(double width) {
    double y = 0;
    if (auto* picture = cardImage.get()) {
        const double height = pictureHeight(width);
        picture->setFrame(CGRect{0, 0, width, height});
        y = height + kMargin;
    }
    // Leaves a margin on each side and the button column free: 276 of 320. The max guards against
    // a card narrower than these.
    const double textWidth = std::max(0.0, width - 2 * kMargin - kButton);
    for (auto* label : {titleLabel.get(), episodeLabel.get(), descLabel.get()}) {
        if (label == nullptr) {
            continue;
        }
        const bool empty = label->text().empty();
        // The huge height lets the label ask for what its text needs within its line limit. An
        // empty label takes neither height nor the 4 point gap, so the texts after it move up.
        const double height = empty ? 0 : label->sizeThatFits(CGSize{textWidth, 1e6}).height;
        label->setFrame(CGRect{kMargin, y, textWidth, height});
        y += empty ? 0 : height + 4;
    }
    return y + kMargin;
}

void RectangleMediumCardCollectionCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    layOut(width);
    // The three buttons in a column at the right of the texts.
    double y = pictureHeight(width) + kMargin;
    // The buttons are found by type, so any further button added to the content view joins this
    // column. At width 320 they stand at x 288, just right of the texts, which end at 284, with
    // tops at 188, 216 and 244.
    for (const auto& view : contentView()->subviews()) {
        if (auto* button = dynamic_cast<platform::UIButton*>(view.get())) {
            button->setFrame(CGRect{width - kButton - kMargin / 2, y, kButton, kButton});
            y += kButton;
        }
    }
}

std::shared_ptr<platform::UICollectionViewLayoutAttributes>
RectangleMediumCardCollectionCell::preferredLayoutAttributesFitting(
    const platform::UICollectionViewLayoutAttributes& proposed) {
    // Works on a copy, as the proposed attributes are const and belong to the caller.
    auto fitted = proposed.copy();
    auto frame = fitted->frame();
    // The card takes the proposed frame first, so its subviews are laid out at the width being
    // measured.
    setFrame(CGRect{frame.origin, frame.size});
    setNeedsLayout();
    layoutIfNeeded();
    // The texts beside the button column, or the column itself, whichever ends lower.
    const double buttons = pictureHeight(frame.size.width) + kMargin + 3 * kButton + kMargin;
    // Rounded up, so a fractional text height does not lose its last part of a point.
    frame.size.height = std::ceil(std::max(layOut(frame.size.width), buttons));
    fitted->setFrame(frame);
    return fitted;
}

} // namespace orvo
