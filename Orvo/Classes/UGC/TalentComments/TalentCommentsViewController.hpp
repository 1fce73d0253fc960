#pragma once

#include "Classes/UGC/TalentComments/TalentCommentsProtocols.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsState.hpp"
#include "Extension/TabIndicator.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class TalentCommentsPresenter;

// Name of the notification the screen posts when it closes: "totalComment" (the comment total of
// the last answer with status 200) and "video_id" (the video), only after such an answer came.
inline constexpr const char* kTotalCommentLoad = "totalCommentLoad";

// The comments of one short video: users' comments with a box to post one, and judges' video
// replies on a second tab while the video has any.
class TalentCommentsViewController : public platform::UIViewController,
                                     public TalentCommentsViewProtocol,
                                     public platform::MDCTabBarDelegate,
                                     public platform::UITableViewDataSource,
                                     public platform::UITableViewDelegate {
public:
    TalentCommentsViewController();

    std::shared_ptr<TalentCommentsPresenter> presenter;

    std::shared_ptr<platform::MDCTabBar> mdcTabBar;
    // Behind everything: a clear-to-black gradient.
    std::shared_ptr<platform::UIView> gradientView;
    std::shared_ptr<platform::UIView> tabBarView;
    // The rows of the tab shown; pulled past its end it asks for the next page.
    std::shared_ptr<platform::UITableView> commentTableView;
    std::shared_ptr<platform::UIView> sendCommentView;
    std::shared_ptr<platform::UITextField> commentTextField;
    std::shared_ptr<platform::UIButton> sendCommentBtn;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UIActivityIndicatorView> indicatorComment;

    // The view's frame at the first keyboard show and that keyboard's height.
    std::optional<platform::CGRect> tempFrame;
    std::optional<double> tempKeyboardHeight;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The user let go `overscroll` points past the end of the list.
    void didPullPastEnd(double overscroll);

    void drawComments(const TalentCommentsState& state) override;
    void drawPost(const LoadState<bool>& post) override;

    bool tabBarShouldSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;

    int numberOfRows(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& tableView,
                                                          platform::IndexPath indexPath) override;
    std::optional<double> heightForRow(platform::UITableView& tableView,
                                       platform::IndexPath indexPath) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;

    // The keyboard moves: the screen gets shorter by the first keyboard's height, or back.
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide();

private:
    void buildViews();
    const TalentCommentsState* shown() const;
    void closeComments();
    void setupGradient();
    std::vector<platform::ObserverToken> keyboardObservers_;
    std::shared_ptr<TabIndicator> tabIndicator_ = std::make_shared<TabIndicator>();
};

} // namespace orvo
