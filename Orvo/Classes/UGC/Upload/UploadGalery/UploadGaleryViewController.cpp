/*
 * Lists the photo library's videos in a grid and hands the chosen one back. loadGaleryAssets fills
 * fetchResult, and the grid's count, cells and selection read from it by item index. Each cell,
 * and later a tap, asks for the video's media; the answer comes through a callback that holds the
 * cell or the screen weakly. A tap's answer goes to didReceiveSelection, which checks the length
 * before it dismisses the picker and tells the delegate.
 */
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"

#include "App/Upload/UploadPathAlerts.hpp"
#include "Classes/UGC/Upload/UploadGalery/GaleryCollectionViewCell.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryPresenter.hpp"
#include "Extension/Extension+PHAsset.hpp"
#include "Extension/Extension+UIImageView.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "platform/device/PHPhotoLibrary.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"

#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

constexpr double kGridTop = 56;
constexpr double kItemSpacing = 10; // the 30 points of a row left free: two gaps and the insets
constexpr double kCloseSize = 44;

// "mm:ss" of whole seconds (the fraction cut off); the minutes are not capped at an hour.
std::string durationText(platform::CMTime duration) {
    // 3725.9 seconds become 3725 and read "62:05".
    const auto seconds = static_cast<long long>(duration.seconds());
    char text[48]; // room for any two 64-bit numbers
    std::snprintf(text, sizeof text, "%02lli:%02lli", seconds / 60, seconds % 60);
    return text;
}

} // namespace

UploadGaleryViewController::UploadGaleryViewController()
    : platform::UIViewController("UploadGaleryViewController") {
    registerTitledScreenNib(nibName(), "Gallery");
}

void UploadGaleryViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->minimumInteritemSpacing = kItemSpacing;
    layout->minimumLineSpacing = kItemSpacing;
    // A point of slack on each side keeps three cells a row whatever the rounding.
    layout->sectionInset = {0, kItemSpacing / 2 - 1, 0, kItemSpacing / 2 - 1};
    galeryCollectionView = std::make_shared<platform::UICollectionView>(platform::CGRect{}, layout);
    galeryCollectionView->setAccessibilityIdentifier("gallery.grid");
    galeryCollectionView->setBackgroundColor(view()->backgroundColor());
    galeryCollectionView->setDataSource(this);
    galeryCollectionView->setDelegate(this);
    galeryCollectionView->registerClass<GaleryCollectionViewCell>(GaleryCollectionViewCell::reuseIdentifier);
    view()->addSubview(galeryCollectionView);

    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setAccessibilityIdentifier("gallery.close");
    closeButton->setTitle("Close");
    closeButton->setTitleColor(platform::UIColor::white());
    // The screen owns the button and the button owns its action, so a strong hold on the screen
    // here would be a cycle that keeps both alive.
    platform::WeakRef<UploadGaleryViewController> self = this;
    closeButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* screen = self.get())
            screen->closeGaleryButton();
    });
    view()->addSubview(closeButton);
    // Called by hand so that the grid has its size before loadGaleryAssets reloads it for the
    // first time.
    viewWillLayoutSubviews();
    loadGaleryAssets();
}

void UploadGaleryViewController::viewWillLayoutSubviews() {
    platform::UIViewController::viewWillLayoutSubviews();
    // A layout pass that comes before viewDidLoad has built the grid has nothing to place.
    if (!galeryCollectionView)
        return;
    const auto bounds = view()->bounds();
    closeButton->setFrame({8, 6, kCloseSize * 1.5, kCloseSize});
    galeryCollectionView->setFrame({0, kGridTop, bounds.size.width, bounds.size.height - kGridTop});
}

void UploadGaleryViewController::loadGaleryAssets() {
    platform::PHFetchOptions options;
    options.sortDescriptors.push_back({"creationDate", false});
    options.mediaType = platform::PHAssetMediaType::video;
    fetchResult = platform::PHAsset::fetchAssets(options);
    // The grid counts and indexes fetchResult, so it must reload whenever the result is replaced;
    // otherwise an old index could point past the end of a shorter list.
    if (galeryCollectionView)
        galeryCollectionView->reloadData();
    // Opened before anyone asked for the library (the upload tab asks as it loads): ask now, and
    // list the videos once the answer is in.
    if (platform::PHPhotoLibrary::authorizationStatus() == platform::PHAuthorizationStatus::notDetermined) {
        platform::WeakRef<UploadGaleryViewController> self = this;
        platform::PHPhotoLibrary::requestAuthorization([self](platform::PHAuthorizationStatus status) {
            auto* screen = self.get();
            // A settled answer, a refusal included, lists the videos again. An unsettled one is
            // dropped, since listing again would ask again and could go round in a loop.
            if (screen && status != platform::PHAuthorizationStatus::notDetermined)
                screen->loadGaleryAssets();
        });
    }
}

void UploadGaleryViewController::closeGaleryButton() {
    dismiss(true);
}

int UploadGaleryViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(fetchResult.count());
}

std::optional<platform::CGSize>
UploadGaleryViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    // The 30 must cover the gaps and insets set in viewDidLoad. At a width of 375 a cell is 115
    // wide and about 95.8 high: three cells, two gaps of 10 and two insets of 4 make 373, so a
    // third cell still fits.
    const double width = (collectionView.bounds().size.width - 30) / 3;
    return platform::CGSize{width, width / 1.2};
}

std::shared_ptr<platform::UICollectionViewCell>
UploadGaleryViewController::cellForItem(platform::UICollectionView& collectionView,
                                        platform::IndexPath indexPath) {
    // The cast relies on viewDidLoad having registered this class under the same identifier.
    auto cell = std::dynamic_pointer_cast<GaleryCollectionViewCell>(
        collectionView.dequeueReusableCell(GaleryCollectionViewCell::reuseIdentifier, indexPath));
    const auto& asset = fetchResult.objectAtIndex(static_cast<std::size_t>(indexPath.item));
    cell->assetIdentifier = asset.localIdentifier;
    cell->setAccessibilityIdentifier("gallery.cell." + std::to_string(indexPath.item));
    // Runs the cell's layout now, because the image view's frame is read below as the thumbnail's
    // size; a new cell's image view has no size until then.
    cell->layoutIfNeeded();
    loadAssetImage(*cell->galeryImageView, asset, cell->galeryImageView->frame().size,
                   platform::PHImageContentMode::aspectFill);
    // The length may arrive after the cell is gone or serves another video, so the callbacks carry
    // a weak cell and their own copy of the identifier to compare.
    std::weak_ptr<GaleryCollectionViewCell> weakCell = cell;
    const std::string identifier = asset.localIdentifier;
    requestMedia(asset, [weakCell, identifier](const platform::URL&, platform::CMTime duration) {
        // The label is a view and may be touched only on the main thread, so the update is queued
        // there.
        platform::RunLoop::main().asyncAfter(kDurationDelay, [weakCell, identifier, duration] {
            // A cell reused for another video meanwhile keeps that video's length.
            auto shown = weakCell.lock();
            if (shown && shown->assetIdentifier == identifier)
                shown->durationVideoLabel->setText(durationText(duration));
        });
    });
    return cell;
}

void UploadGaleryViewController::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    const auto& asset = fetchResult.objectAtIndex(static_cast<std::size_t>(indexPath.item));
    // If the picker has gone by the time the media arrives, the choice is dropped.
    platform::WeakRef<UploadGaleryViewController> self = this;
    requestMedia(asset, [self](const platform::URL& fileURL, platform::CMTime duration) {
        if (auto* screen = self.get())
            screen->didReceiveSelection(fileURL, duration);
    });
}

void UploadGaleryViewController::didReceiveSelection(const platform::URL& fileURL,
                                                     platform::CMTime duration) {
    // Whole seconds, a half going to the even neighbour (59.5 counts as 60, 60.5 as 60).
    const double seconds = std::nearbyint(duration.seconds());
    // The check uses the rounded value: 59.5 seconds pass as 60, while 59.4 become 59 and are
    // refused. The grid cuts the fraction off instead, so a video listed as "00:59" can still be
    // accepted.
    if (seconds < kMinimumSeconds) {
        showUploadVideoAlert(*this, "Video should be longer than one minute");
        return;
    }
    // Copied out because the completion runs after the dismissal, when this screen may no longer
    // exist; the copy is weak, so the opener may be gone too.
    platform::WeakRef<UploadGaleryProtocol> target = delegate;
    // The opener is told only once the picker is off the screen, which leaves it free to present a
    // screen of its own.
    dismiss(true, [target, fileURL, duration] {
        if (auto* opener = target.get())
            opener->didSelectGaleryVideo(fileURL, duration);
    });
}

} // namespace orvo
