#pragma once

#include "Core/ShortVideo/UploadTalentProtocol.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class UploadTalentPresenter;

// The short-video upload tab: asks for the photo library and holds the category sheet, whose
// uploads and alerts it passes on to the section's tab bar.
class UploadTalentViewController : public platform::UIViewController, public UploadTalentProtocol {
public:
    UploadTalentViewController();

    std::shared_ptr<UploadTalentPresenter> presenter;
    // The section's tab bar, which starts the uploads and shows the sheet's alerts.
    platform::WeakRef<UploadTalentProtocol> delegate;
    // The competition reported with the tab's analytics event; nothing sets it, so the event always
    // carries 0 (the tab lists every competition open for upload, not one).
    std::int64_t competitionID = 0;

    void viewDidLoad() override;
    // Logs "zap_upload_competition_list_clicked" each time the tab comes on screen.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void uploadVideo(int tabIndex, const platform::URL& fileURL, std::int64_t videoId) override;
    void showHomeAlert(const std::string& message) override;
};

} // namespace orvo
