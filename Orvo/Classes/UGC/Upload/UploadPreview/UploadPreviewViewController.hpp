#pragma once

#include "App/Upload/PopupPreviewUpload.hpp"
#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class UploadPreviewPresenter;

// Plays a picked video back before it is uploaded, with its position, and takes its title. "Upload"
// (or the video reaching its end) checks the sign-in and the title, closes the preview and hands
// the file and title to the delegate; closing asks first and hands nothing back.
class UploadPreviewViewController : public platform::UIViewController,
                                    public platform::UITextViewDelegate,
                                    public PopupPreviewProtocol {
public:
    UploadPreviewViewController();

    std::shared_ptr<UploadPreviewPresenter> presenter;
    std::optional<std::string> urlVideo;
    std::optional<platform::CMTime> duration;
    // The screen that asked for the preview.
    platform::WeakRef<UploadPreviewProtocol> delegate;
    std::shared_ptr<platform::AVPlayer> player;
    std::shared_ptr<platform::AVPlayerLayer> videoLayer;
    std::shared_ptr<PopupPreviewUpload> popupPreview;

    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<platform::UIImageView> previewImageView;
    std::shared_ptr<platform::UIView> descriptionTypeView;
    std::shared_ptr<platform::UITextView> descriptionTypeTextView;
    std::shared_ptr<platform::UILabel> contentDescriptionLabel;
    std::shared_ptr<platform::UILabel> startDurationLabel;
    std::shared_ptr<platform::UILabel> totalDurationLabel;
    std::shared_ptr<platform::UISlider> uploadSliderView;
    std::shared_ptr<platform::UILabel> addTextLabel;
    std::shared_ptr<platform::UILabel> uploadTextLabel;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UIButton> openDescriptionButton;
    std::shared_ptr<platform::UIButton> uploadButton;
    std::shared_ptr<platform::UIButton> sendDescriptionButton;

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    void setupPlayer();
    void setupSlider(std::optional<platform::CMTime> length);

    void closePreviewButton();
    void openDescription();
    void uploadContentButton();
    void sendContentDescriptionButton();
    void handleSliderChange();
    void didTapView();
    // The end of this preview's own video: the same steps as the upload button.
    void playerDidFinishPlaying();

    void textViewDidEndEditing(platform::UITextView& view) override;
    void endProcessPreviewUpload() override;

private:
    void buildView();
    void closeDescription();

    platform::ObserverToken endObserver_;
    platform::AVPlayer::TimeObserverToken timeObserver_ = 0;
};

} // namespace orvo
