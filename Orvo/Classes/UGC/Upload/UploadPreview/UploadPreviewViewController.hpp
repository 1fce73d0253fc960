#pragma once

#include "App/Upload/PopupPreviewUpload.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewOutlets.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewProtocols.hpp"
#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class UploadPreviewPresenter;

// Plays a picked video back before it is uploaded, with its position, and takes its title. Its
// presenter decides what "Upload" (or the video reaching its end) and closing do; the page draws
// and forwards its taps.
class UploadPreviewViewController : public platform::UIViewController,
                                    public UploadPreviewViewProtocol,
                                    public platform::UITextViewDelegate,
                                    public PopupPreviewProtocol {
public:
    UploadPreviewViewController();

    // Set by the factory.
    std::shared_ptr<UploadPreviewPresenter> presenter;
    // The screen that asked for the preview.
    void setDelegate(UploadPreviewProtocol* opener) { delegate_ = opener; }

    const UploadPreviewOutlets& outlets() const { return outlets_; }
    // The preview's player (none once closed) and the close question (once asked).
    const std::shared_ptr<platform::AVPlayer>& player() const { return player_; }
    const std::shared_ptr<PopupPreviewUpload>& closeQuestion() const { return popupPreview_; }

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    // UploadPreviewViewProtocol
    void playVideo(const std::optional<std::string>& url) override;
    void drawLength(double seconds) override;
    void drawEditor(bool open) override;
    void drawTitle(const std::string& title) override;
    void showSignInRequired() override;
    void showTitleMissing() override;
    void askToClose() override;
    void handOver(const std::string& url, const std::string& title) override;
    void close() override;

    void textViewDidEndEditing(platform::UITextView& view) override;
    // The close question answered "end".
    void endProcessPreviewUpload() override;

private:
    void buildView();
    void observeEnd();
    void observeTime();
    void handleSliderChange();

    UploadPreviewOutlets outlets_;
    platform::WeakRef<UploadPreviewProtocol> delegate_;
    std::shared_ptr<platform::AVPlayer> player_;
    std::shared_ptr<platform::AVPlayerLayer> videoLayer_;
    std::shared_ptr<PopupPreviewUpload> popupPreview_;
    platform::ObserverToken endObserver_;
    platform::AVPlayer::TimeObserverToken timeObserver_ = 0;
};

} // namespace orvo
