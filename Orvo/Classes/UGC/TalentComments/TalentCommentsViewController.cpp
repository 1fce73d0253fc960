/*
 * Draws the comments screen from the presenter's state and passes the user's actions back to it.
 * Loading the view builds the controls, then tells the presenter, whose answers return through
 * drawComments and drawPost. The table reads its rows straight from the presenter's state and
 * keeps no copy, so a changed list shows only after a reload. Keyboard notices, watched from
 * appearing to disappearing, resize the root view, and the layout pass then moves the list and the
 * comment box. Closing reports the comment total to the rest of the app once the screen is
 * dismissed.
 */
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"

#include "Classes/UGC/TalentComments/JudgeCommentCell.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Classes/UGC/TalentComments/UserCommentCell.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

namespace {

constexpr double kCommentsTabTop = 76;
constexpr double kCommentsTabHeight = 44;
constexpr double kCommentsSendHeight = 64;

} // namespace

TalentCommentsViewController::TalentCommentsViewController()
    : platform::UIViewController("TalentCommentsViewController") {
    registerTitledScreenNib(nibName(), "Comments");
}

// The order matters: setupGradient needs the gradientView made in buildViews, and viewLoaded comes
// last because drawComments uses the indicator, tab bar and table without null checks.
void TalentCommentsViewController::viewDidLoad() {
    buildViews();
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, true);
    }
    setupGradient();
    if (presenter) {
        presenter->viewLoaded();
    }
}

void TalentCommentsViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    auto& center = platform::NotificationCenter::defaultCenter();
    // The handlers hold the screen weakly, so the tokens it stores do not keep it alive through
    // its own callbacks, and a late notice finds null and does nothing.
    const platform::WeakRef<TalentCommentsViewController> self(this);
    // Appearing can come twice without a disappearance between, as when a swipe back is cancelled;
    // dropping the old tokens first keeps one pair of handlers.
    keyboardObservers_.clear();
    keyboardObservers_.push_back(center.addObserver(platform::UIKeyboardWillShowNotification,
                                                    [self](const platform::Notification& note) {
                                                        if (auto* screen = self.get()) {
                                                            screen->keyboardWillShow(note);
                                                        }
                                                    }));
    keyboardObservers_.push_back(
        center.addObserver(platform::UIKeyboardWillHideNotification, [self](const platform::Notification&) {
            if (auto* screen = self.get()) {
                screen->keyboardWillHide();
            }
        }));
}

void TalentCommentsViewController::viewDidDisappear(bool animated) {
    platform::UIViewController::viewDidDisappear(animated);
    keyboardObservers_.clear();
}

void TalentCommentsViewController::keyboardWillShow(const platform::Notification& notification) {
    auto& root = *view();
    // Saved once, while the view still has its full height. The show notice can repeat while the
    // keyboard is up, and measuring from the saved frame stops the view shrinking twice: with 800
    // points and a 300 point keyboard each show gives 500, not 500 and then 200.
    if (!tempFrame) {
        tempFrame = root.frame();
    }
    if (!tempKeyboardHeight) {
        const auto end = platform::keyboardEndFrame(notification);
        if (!end) {
            // Without an end frame the height stays unset, so the next show notice tries again;
            // the view keeps its size until then.
            return;
        }
        tempKeyboardHeight = end->size.height;
    }
    const platform::CGRect current = root.frame();
    // Only the size comes from the saved frame; the origin is the current one. The shorter height
    // reaches the controls through viewDidLayoutSubviews, which puts the comment box at the new
    // bottom edge, just above the keyboard.
    root.setFrame({current.origin.x, current.origin.y, tempFrame->size.width,
                   tempFrame->size.height - *tempKeyboardHeight});
    root.layoutIfNeeded();
}

void TalentCommentsViewController::keyboardWillHide() {
    // A hide notice before the first show finds no saved frame and changes nothing. The frame
    // stays saved afterwards for the next show.
    if (tempFrame) {
        view()->setFrame(*tempFrame);
        view()->layoutIfNeeded();
    }
}

void TalentCommentsViewController::setupGradient() {
    auto gradient = platform::CAGradientLayer::make();
    gradient->colors = {platform::UIColor::clear(), platform::UIColor::black()};
    gradient->setFrame({0, 0, gradientView->bounds().size.width, gradientView->bounds().size.height});
    gradientView->layer()->insertSublayer(gradient, std::size_t{0});
}

void TalentCommentsViewController::buildViews() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(0.1, 0.1, 0.1, 1));
    // Runs before the screen's own controls are added; later it would hide those as well.
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the tab bar names the lists
    }
    const double width = root.bounds().size.width;
    gradientView = std::make_shared<platform::UIView>(root.bounds());
    // The gradient covers the whole view, so it must not take touches.
    gradientView->setUserInteractionEnabled(false);
    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setTitle("Close");
    closeButton->setAccessibilityIdentifier("comments.close");
    // A plain this is enough, as the screen owns the button; a shared pointer captured here would
    // form a cycle and keep both alive.
    closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { closeComments(); });
    tabBarView =
        std::make_shared<platform::UIView>(platform::CGRect{0, kCommentsTabTop, width, kCommentsTabHeight});
    mdcTabBar = std::make_shared<platform::MDCTabBar>(tabBarView->bounds());
    mdcTabBar->selectionIndicatorTemplate = tabIndicator_;
    const platform::UIColor red = palette::liveRed;
    mdcTabBar->setSelectionIndicatorColor(red);
    mdcTabBar->setTintColor(red);
    mdcTabBar->setBackgroundColor(palette::nearBlack);
    // The tag carries the meaning of a tab: tabBarShouldSelectItem reads 0 as the users' list and
    // anything else as the judges'.
    mdcTabBar->setItems({{"User's Comment", 0}, {"Judge's Comment", 1}});
    mdcTabBar->setSelectedItem(0, false);
    // Set after the first selection, so building the bar cannot reach the presenter's tabSelected.
    // shared_from_this needs a shared pointer that already owns the screen, which rules out doing
    // this in the constructor.
    mdcTabBar->delegate = std::dynamic_pointer_cast<TalentCommentsViewController>(shared_from_this());
    tabBarView->addSubview(mdcTabBar);
    commentTableView = std::make_shared<platform::UITableView>();
    commentTableView->setAccessibilityIdentifier("comments.list");
    commentTableView->setBackgroundColor(platform::UIColor::clear());
    commentTableView->registerClass<UserCommentCell>(UserCommentCell::reuseIdentifier);
    commentTableView->registerClass<JudgeCommentCell>(JudgeCommentCell::reuseIdentifier);
    commentTableView->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    commentTableView->setContentInset({0, 0, 50, 0});
    commentTableView->setDataSource(this);
    commentTableView->setDelegate(this);
    sendCommentView = std::make_shared<platform::UIView>();
    sendCommentView->setBackgroundColor(platform::UIColor(0.1, 0.1, 0.1, 1));
    commentTextField = std::make_shared<platform::UITextField>();
    commentTextField->setAccessibilityIdentifier("comments.box");
    commentTextField->setAttributedPlaceholder(
        platform::NSAttributedString("Comment...", {std::nullopt, platform::UIColor::white(), std::nullopt}));
    commentTextField->setTextColor(platform::UIColor::white());
    sendCommentBtn = std::make_shared<platform::UIButton>();
    sendCommentBtn->setTitle("Send");
    sendCommentBtn->setAccessibilityIdentifier("comments.send");
    sendCommentBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (presenter) {
            presenter->sendTapped(commentTextField->text());
        }
    });
    sendCommentView->addSubview(commentTextField);
    sendCommentView->addSubview(sendCommentBtn);
    indicatorComment = std::make_shared<platform::UIActivityIndicatorView>();
    indicatorComment->startAnimating();
    // The order is back to front: the gradient lies under everything and the indicator over the
    // list.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             gradientView, closeButton, tabBarView, commentTableView, sendCommentView, indicatorComment}) {
        root.addSubview(part);
    }
    // Most controls were made without a frame; this places them at once instead of waiting for the
    // next layout pass.
    viewDidLayoutSubviews();
}

void TalentCommentsViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    // Layout can be asked for before buildViews has run. The table stands for all the controls
    // here, since they are made together.
    if (!commentTableView) {
        return;
    }
    const double width = view()->bounds().size.width;
    const double height = view()->bounds().size.height;
    const double listTop = kCommentsTabTop + kCommentsTabHeight + 8;
    gradientView->setFrame(view()->bounds());
    closeButton->setFrame({width - 76, 40, 68, 30});
    tabBarView->setFrame({0, kCommentsTabTop, width, kCommentsTabHeight});
    // The list fills what the tabs and the comment box leave: its top is 76 + 44 + 8 = 128, so a
    // height of 812 gives 812 - 64 - 128 = 620. Below 192 points the difference would be negative,
    // hence the floor of 0.
    commentTableView->setFrame({0, listTop, width, std::max(0.0, height - kCommentsSendHeight - listTop)});
    sendCommentView->setFrame({0, height - kCommentsSendHeight, width, kCommentsSendHeight});
    // The box ends at width - 94 and the button starts at width - 84, a gap of 10 points.
    commentTextField->setFrame({16, 12, width - 110, 40});
    sendCommentBtn->setFrame({width - 84, 12, 68, 40});
    indicatorComment->setFrame({width / 2 - 10, height / 2 - 10, 20, 20});
}

const TalentCommentsState* TalentCommentsViewController::shown() const {
    return presenter ? &presenter->state() : nullptr;
}

int TalentCommentsViewController::numberOfRows(platform::UITableView&, int) {
    const auto* state = shown();
    if (!state) {
        return 0;
    }
    return static_cast<int>(state->showsJudges ? state->judgeComments.size() : state->userComments.size());
}

std::shared_ptr<platform::UITableViewCell>
TalentCommentsViewController::cellForRow(platform::UITableView& tableView, platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    // Not checked for null: without a presenter numberOfRows gives 0 and no cell is asked for. The
    // row is not checked against the list either, so each change of list or tab must be followed
    // by drawComments, whose reload renews the row count.
    const auto& state = *shown();
    if (state.showsJudges) {
        // The cast relies on buildViews having registered this class under the same identifier.
        auto cell = std::dynamic_pointer_cast<JudgeCommentCell>(
            tableView.dequeueReusableCell(JudgeCommentCell::reuseIdentifier, indexPath));
        cell->setAccessibilityIdentifier("comment.judge." + std::to_string(row));
        cell->configure(state.judgeComments[row]);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<UserCommentCell>(
        tableView.dequeueReusableCell(UserCommentCell::reuseIdentifier, indexPath));
    cell->setAccessibilityIdentifier("comment.row." + std::to_string(row));
    cell->configure(state.userComments[row]);
    return cell;
}

std::optional<double> TalentCommentsViewController::heightForRow(platform::UITableView&,
                                                                 platform::IndexPath) {
    const auto* state = shown();
    return state && state->showsJudges ? JudgeCommentCell::height : UserCommentCell::height;
}

void TalentCommentsViewController::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    // Negative once the list is dragged past its end: content 1000, frame 600 and offset 440 leave
    // -40, passed on as a pull of 40. The 50 point bottom inset is not counted, so a long list
    // resting at its very bottom gives 50. Content shorter than the frame gives a positive pull
    // even at offset 0.
    const double remainder =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    didPullPastEnd(-remainder);
}

void TalentCommentsViewController::didPullPastEnd(double overscroll) {
    if (presenter) {
        presenter->pulledPastEnd(overscroll);
    }
}

void TalentCommentsViewController::drawComments(const TalentCommentsState& state) {
    indicatorComment->setHidden(!state.isLoading);
    if (state.isLoading) {
        indicatorComment->startAnimating();
    } else {
        indicatorComment->stopAnimating();
    }
    sendCommentView->setHidden(state.showsJudges);
    // Done once: with one item left the size test fails, and later draws leave the bar and its
    // selection alone. Nothing here puts the second tab back.
    if (!state.hasJudgeTab && mdcTabBar->items().size() == 2) {
        mdcTabBar->setItems({mdcTabBar->items().front()});
        mdcTabBar->setSelectedItem(0, false);
    }
    commentTableView->reloadData();
}

void TalentCommentsViewController::drawPost(const LoadState<bool>& post) {
    // Tests that a result is there, not whether the bool is true. A post still on its way has
    // neither value nor failure and falls through both branches.
    if (post.value() != nullptr) {
        commentTextField->setText("");
        commentTextField->resignFirstResponder();
    } else if (const std::string* failure = post.failure(); failure != nullptr && !failure->empty()) {
        showToast(*this, *failure);
    }
}

bool TalentCommentsViewController::tabBarShouldSelectItem(platform::MDCTabBar&,
                                                          const platform::MDCTabBarItem& item) {
    // The presenter decides: a refusal, or no presenter, leaves the bar and the scroll position as
    // they are.
    if (!presenter || !presenter->tabSelected(item.tag != 0)) {
        return false;
    }
    commentTableView->setContentOffset({0, 0}); // the other list starts at its top
    return true;
}

void TalentCommentsViewController::closeComments() {
    const auto* state = shown();
    // Tests that a total is present, not that it is above zero, so a video with 0 comments is
    // reported too.
    const bool report = state && state->totalComments;
    const std::int64_t total = report ? *state->totalComments : 0;
    const std::int64_t video = presenter ? presenter->state().opened.videoID : 0;
    // The numbers are copied before the dismissal and the callback captures no this, so it does
    // not depend on the screen or presenter still being alive when it runs.
    dismiss(true, [report, total, video] {
        if (!report) {
            return; // no answer with status 200 came: the feed keeps its counts
        }
        // Posted from a later turn of the main loop, so observers run after the dismissal callback
        // has returned.
        platform::RunLoop::main().async([total, video] {
            platform::UserInfo info;
            info.set("totalComment", total);
            info.set("video_id", video);
            platform::NotificationCenter::defaultCenter().post(kTotalCommentLoad, std::move(info));
        });
    });
}

} // namespace orvo
