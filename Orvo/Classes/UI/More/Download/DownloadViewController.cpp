/*
 * Fills the shared card list with a fixed number of identical sample cards. Each cell is dequeued,
 * styled and given the same picture address, with a local placeholder image handed to the image
 * loader.
 */
#include "Classes/UI/More/Download/DownloadViewController.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

DownloadViewController::DownloadViewController()
    : PersonalCardListScreen("DownloadViewController", true, 20, 14) {}

void DownloadViewController::doClickBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

// Without the setting, the result is just the path "/images/sample/download.jpg", with no host in
// front.
std::string DownloadViewController::samplePictureAddress() {
    return platform::Bundle::main().settingString("staticContentBaseURL").value_or("") +
           "/images/sample/download.jpg";
}

int DownloadViewController::numberOfRows(platform::UITableView&, int) {
    return kSampleRows;
}

std::shared_ptr<platform::UITableViewCell> DownloadViewController::cellForRow(platform::UITableView& table,
                                                                              platform::IndexPath indexPath) {
    auto cell = dequeueCard(table, indexPath);
    // When no card could be dequeued, the null is returned as it is, before any styling touches
    // it.
    if (!cell) {
        return cell;
    }
    cell->contentView()->setBackgroundColor(palette::darkGrey);
    cell->setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    if (auto* image = cell->cardImage.get()) {
        // The placeholder is registered by the first cell that finds it missing, and before
        // setImage looks it up by name; later cells reuse it.
        if (!platform::UIImage::named("placeholder.png")) {
            platform::UIImage::registerNamed("placeholder.png", {160, 90});
        }
        kits::imagecache::setImage(*image, samplePictureAddress(),
                                   platform::UIImage::named("placeholder.png"));
    }
    return cell;
}

} // namespace orvo
