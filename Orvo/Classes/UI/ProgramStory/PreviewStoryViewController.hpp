#pragma once

#include "Classes/UI/ProgramStory/Model/StoryModel.hpp"
#include "Classes/UI/ProgramStory/Model/StoryProgramModel.hpp"
#include "Classes/UI/ProgramStory/SegmentedProgressBar.hpp"
#include "Classes/UI/ProgramStory/StoryPresenter.hpp"
#include "Classes/UI/ProgramStory/StoryView.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UILongPressGestureRecognizer.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class StoryViewController;

// One programme of the programme-story player: its avatar and title, then its story items one
// after another under a segmented bar (a picture 15 seconds, a video its length). A tap skips, a
// long press holds the bar. The bar runs only while the page is on screen, and a video stops when
// its item ends, when the page leaves and on close.
class PreviewStoryViewController : public platform::UIViewController,
                                   public StoryView,
                                   public SegmentedProgressBarDelegate {
public:
    PreviewStoryViewController();
    ~PreviewStoryViewController() override;

    static constexpr double kImageDuration = 15;

    platform::WeakRef<StoryViewController> host;
    int pageIndex = 0;
    std::vector<StoryItemModel> items;
    std::optional<StoryModel> storyModel;
    std::vector<StoryProgramItemModel> item;
    std::optional<StoryProgramModel> storyProgramModel;
    double widhtScreen = 0;

    std::shared_ptr<platform::UIView> videoView;
    std::shared_ptr<platform::UIImageView> imagePreview;
    std::shared_ptr<platform::UIImageView> userProfileImage;
    std::shared_ptr<platform::UILabel> lblUserName;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<SegmentedProgressBar> SPB;
    std::shared_ptr<platform::AVPlayer> player;
    std::unique_ptr<StoryPresenter> presenter;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Taken out of the pager: the page holds its bar and stops its video.
    void didMove(platform::UIViewController* parent) override;

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}
    void showStoryProgram(const StoryProgramModel& model) override;

    void setupProgressBar();
    void playItem(int index);
    void showNextPage();
    void tapOn();
    void handleHold(platform::UIGestureRecognizer::State state);
    void closeStory();

    void progressBarDidChangeIndex(int index) override { playItem(index); }
    void progressBarDidFinish() override { showNextPage(); }

    // The picture of image item `index`: the answer's image base, the screen width in whole
    // points, and the item's picture, joined as they are.
    std::string imageAddress(int index) const;
    bool isRunningBar() const { return SPB && barStarted_ && !SPB->isPaused(); }

private:
    void startBarIfShown();
    void stopPlayer();

    bool isOnScreen_ = false;
    bool barStarted_ = false;
    std::shared_ptr<platform::UITapGestureRecognizer> imageTap_, videoTap_;
    std::shared_ptr<platform::UILongPressGestureRecognizer> hold_;
};

} // namespace orvo
