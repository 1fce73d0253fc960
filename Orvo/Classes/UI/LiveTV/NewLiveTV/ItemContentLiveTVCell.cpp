/*
 * Builds and paints one 64-point-high programme row. The constructor creates the view tree and
 * wires both buttons once, while configure repaints everything that depends on the programme or
 * its state, so the same cell can be configured repeatedly. Taps leave through the weak delegate
 * together with id. Neither of these is set by configure, so the row's owner must assign both for
 * each programme it shows.
 */
#include "Classes/UI/LiveTV/NewLiveTV/ItemContentLiveTVCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

namespace {

// The row's icons, registered once in the image catalogue.
void registerProgrammeRowImages() {
    // Runs for each new cell; names already in the catalogue are skipped, so existing images are
    // not replaced.
    for (const char* name : {"ic_wait", "ic_pause", "ic_play_grey", "ic_new_share", "ic_new_share_grey"}) {
        if (!platform::UIImage::named(name)) {
            platform::UIImage::registerNamed(name, {24, 24});
        }
    }
}

} // namespace

ItemContentLiveTVCell::ItemContentLiveTVCell() {
    using platform::CGRect;
    registerProgrammeRowImages();
    containerBaseView = std::make_shared<platform::UIView>(CGRect{0, 0, 375, 64});
    playPauseView = std::make_shared<platform::UIView>(CGRect{0, 0, 56, 64});
    playPauseImage = std::make_shared<platform::UIImageView>(CGRect{16, 20, 24, 24});
    playPauseView->addSubview(playPauseImage);
    playPauseButton = std::make_shared<platform::UIButton>(CGRect{0, 0, 56, 64});
    playPauseButton->setAccessibilityIdentifier("newLiveTV.playPause");
    playPauseButton->addTarget(this, &ItemContentLiveTVCell::playPauseTapped, platform::touchUpInside);
    // Added after the image, so the button lies on top and takes touches across the whole box.
    playPauseView->addSubview(playPauseButton);
    containerContentView = std::make_shared<platform::UIView>(CGRect{56, 0, 319, 64});
    titleContentLabel = std::make_shared<platform::UILabel>(CGRect{12, 10, 250, 22});
    titleContentLabel->setTextColor(platform::UIColor::white());
    titleContentLabel->setFont(platform::UIFont::boldSystemFont(14));
    titleContentLabel->setAccessibilityIdentifier("newLiveTV.title");
    timeContentLabel = std::make_shared<platform::UILabel>(CGRect{12, 34, 250, 18});
    timeContentLabel->setTextColor(platform::UIColor::white(0.7));
    timeContentLabel->setFont(platform::UIFont::systemFont(12));
    timeContentLabel->setAccessibilityIdentifier("newLiveTV.time");
    shareContentImage = std::make_shared<platform::UIImageView>(CGRect{279, 20, 24, 24});
    // The 40-point button shares its centre with the 24-point icon, (291, 32), which widens the
    // touch area evenly on all sides.
    shareContentButton = std::make_shared<platform::UIButton>(CGRect{271, 12, 40, 40});
    shareContentButton->setAccessibilityIdentifier("newLiveTV.share");
    shareContentButton->addTarget(this, &ItemContentLiveTVCell::shareContentCatchup, platform::touchUpInside);
    containerContentView->addSubview(titleContentLabel);
    containerContentView->addSubview(timeContentLabel);
    containerContentView->addSubview(shareContentImage);
    containerContentView->addSubview(shareContentButton);
    containerBaseView->addSubview(playPauseView);
    containerBaseView->addSubview(containerContentView);
    contentView()->addSubview(containerBaseView);
}

void ItemContentLiveTVCell::layoutRow() {
    using platform::CGRect;
    // At a width of 375 this reproduces the constructor's frames: content box 319, icon at 279,
    // button at 271. At 414 they become 358, 318 and 310, so the icon keeps its 16-point right
    // margin and stays centred under the button.
    const double width = contentView()->bounds().size.width;
    containerBaseView->setFrame(CGRect{0, 0, width, 64});
    containerContentView->setFrame(CGRect{56, 0, width - 56, 64});
    shareContentImage->setFrame(CGRect{width - 56 - 40, 20, 24, 24});
    shareContentButton->setFrame(CGRect{width - 56 - 48, 12, 40, 40});
}

void ItemContentLiveTVCell::layoutSubviews() {
    // The base class goes first because it lays out the content view, whose width layoutRow then
    // reads.
    platform::UITableViewCell::layoutSubviews();
    layoutRow();
}

void ItemContentLiveTVCell::configure(const NewLiveTVEpg& programme, std::optional<bool> state) {
    // Fits the row to the present width at once instead of waiting for the next layout pass.
    layoutRow();
    const auto nearBlack = palette::nearBlack;
    containerBaseView->setBackgroundColor(palette::darkGrey);
    titleContentLabel->setText(programme.title);
    timeContentLabel->setText(programme.s + " - " + programme.e);
    // An absent state counts as not playing here, so past and upcoming rows share their colours
    // and share icon; only the play/pause icon tells them apart.
    const bool playing = state.value_or(false);
    playPauseView->setBackgroundColor(playing ? palette::red : nearBlack);
    containerContentView->setBackgroundColor(playing ? nearBlack : platform::UIColor::clear());
    // Absence has to be tested first, since an empty optional must not be dereferenced.
    const char* icon = !state ? "ic_wait" : (*state ? "ic_pause" : "ic_play_grey");
    playPauseImage->setImage(platform::UIImage::named(icon));
    shareContentImage->setImage(platform::UIImage::named(playing ? "ic_new_share_grey" : "ic_new_share"));
}

void ItemContentLiveTVCell::shareContentCatchup() {
    if (auto* receiver = delegate.get()) {
        receiver->shareProgramme(id);
    }
}

void ItemContentLiveTVCell::playPauseTapped() {
    // With the delegate gone the tap is dropped. The row's state is not checked, so the receiver
    // gets taps on upcoming rows too.
    if (auto* receiver = delegate.get()) {
        receiver->togglePlayPause(id);
    }
}

} // namespace orvo
