#pragma once

#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/device/PHAsset.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class UploadGaleryPresenter;

// Picks a video of the photo library for upload: the library's videos, newest first, three a row
// with their lengths. A video of at least a minute closes the picker and goes to the delegate; a
// shorter one is refused with an alert and the picker stays.
class UploadGaleryViewController : public platform::UIViewController,
                                   public platform::UICollectionViewDataSource,
                                   public platform::UICollectionViewDelegateFlowLayout {
public:
    // The shortest video taken, in whole seconds.
    static constexpr double kMinimumSeconds = 60;
    // How long a cell waits before it shows the length the library delivered.
    static constexpr double kDurationDelay = 0.1;

    UploadGaleryViewController();

    std::shared_ptr<UploadGaleryPresenter> presenter;
    std::shared_ptr<platform::UICollectionView> galeryCollectionView;
    std::shared_ptr<platform::UIButton> closeButton;
    // The screen that asked for a video.
    platform::WeakRef<UploadGaleryProtocol> delegate;
    // The listed videos; empty until the view has loaded.
    platform::PHFetchResult fetchResult;

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    // Lists the library's videos, newest first, and reloads the grid; asks for the library first
    // when nobody has yet.
    void loadGaleryAssets();
    void closeGaleryButton();

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

private:
    void didReceiveSelection(const platform::URL& fileURL, platform::CMTime duration);
};

} // namespace orvo
