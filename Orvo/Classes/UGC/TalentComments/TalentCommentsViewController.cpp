#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UGC/TalentComments/JudgeCommentCell.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Classes/UGC/TalentComments/UserCommentCell.hpp"
#include "Extension/ColorController.hpp"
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

constexpr std::int64_t kPageLength = 30;
// Pulled this far past the end of the list, a let-go asks for the next page.
constexpr double kCommentsPagePull = 32;
constexpr double kCommentsTabTop = 76;
constexpr double kCommentsTabHeight = 44;
constexpr double kCommentsSendHeight = 64;

} // namespace

TalentCommentsViewController::TalentCommentsViewController()
    : platform::UIViewController("TalentCommentsViewController") {
    registerTitledScreenNib(nibName(), "Comments");
}

void TalentCommentsViewController::viewDidLoad() {
    buildViews();
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, true);
    }
    setupGradient();
    if (presenter && presenter->interactor) {
        presenter->interactor->checkJudgeComments(videoID.value_or(0), 1, 10);
    }
    requestPage(cursor.beginFirst().value_or(1));
}

void TalentCommentsViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    auto& center = platform::NotificationCenter::defaultCenter();
    const platform::WeakRef<TalentCommentsViewController> self(this);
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
    if (!tempFrame) {
        tempFrame = root.frame();
    }
    if (!tempKeyboardHeight) {
        const auto end = platform::keyboardEndFrame(notification);
        if (!end) {
            return;
        }
        tempKeyboardHeight = end->size.height;
    }
    const platform::CGRect current = root.frame();
    root.setFrame({current.origin.x, current.origin.y, tempFrame->size.width,
                   tempFrame->size.height - *tempKeyboardHeight});
    root.layoutIfNeeded();
}

void TalentCommentsViewController::keyboardWillHide() {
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
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the tab bar names the lists
    }
    const double width = root.bounds().size.width;
    gradientView = std::make_shared<platform::UIView>(root.bounds());
    gradientView->setUserInteractionEnabled(false);
    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setTitle("Close");
    closeButton->setAccessibilityIdentifier("comments.close");
    closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { closeComments(); });
    tabBarView =
        std::make_shared<platform::UIView>(platform::CGRect{0, kCommentsTabTop, width, kCommentsTabHeight});
    mdcTabBar = std::make_shared<platform::MDCTabBar>(tabBarView->bounds());
    mdcTabBar->selectionIndicatorTemplate = tabIndicator_;
    const platform::UIColor red = ColorController::hexStringToUIColor("EE252D");
    mdcTabBar->setSelectionIndicatorColor(red);
    mdcTabBar->setTintColor(red);
    mdcTabBar->setBackgroundColor(ColorController::hexStringToUIColor("1A1A1A"));
    mdcTabBar->setItems({{"User's Comment", 0}, {"Judge's Comment", 1}});
    mdcTabBar->setSelectedItem(0, false);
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
    commentTextField->setPlaceholder("Comment...");
    commentTextField->setTextColor(platform::UIColor::white());
    sendCommentBtn = std::make_shared<platform::UIButton>();
    sendCommentBtn->setTitle("Send");
    sendCommentBtn->setAccessibilityIdentifier("comments.send");
    sendCommentBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { sendComment(); });
    sendCommentView->addSubview(commentTextField);
    sendCommentView->addSubview(sendCommentBtn);
    indicatorComment = std::make_shared<platform::UIActivityIndicatorView>();
    indicatorComment->startAnimating();
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             gradientView, closeButton, tabBarView, commentTableView, sendCommentView, indicatorComment}) {
        root.addSubview(part);
    }
    viewDidLayoutSubviews();
}

void TalentCommentsViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    if (!commentTableView) {
        return;
    }
    const double width = view()->bounds().size.width;
    const double height = view()->bounds().size.height;
    const double listTop = kCommentsTabTop + kCommentsTabHeight + 8;
    gradientView->setFrame(view()->bounds());
    closeButton->setFrame({width - 76, 40, 68, 30});
    tabBarView->setFrame({0, kCommentsTabTop, width, kCommentsTabHeight});
    commentTableView->setFrame({0, listTop, width, std::max(0.0, height - kCommentsSendHeight - listTop)});
    sendCommentView->setFrame({0, height - kCommentsSendHeight, width, kCommentsSendHeight});
    commentTextField->setFrame({16, 12, width - 110, 40});
    sendCommentBtn->setFrame({width - 84, 12, 68, 40});
    indicatorComment->setFrame({width / 2 - 10, height / 2 - 10, 20, 20});
}

void TalentCommentsViewController::requestPage(std::int64_t page) {
    if (!presenter || !presenter->interactor) {
        return;
    }
    if (judgeCommentTapped) {
        presenter->interactor->getJudgeComments(videoID.value_or(0), page, kPageLength);
    } else {
        presenter->interactor->getUserComments(videoID.value_or(0), page, kPageLength);
    }
}

void TalentCommentsViewController::reloadList() {
    commentTableView->reloadData();
}

int TalentCommentsViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(judgeCommentTapped ? commentJudge.size() : commentList.size());
}

std::shared_ptr<platform::UITableViewCell>
TalentCommentsViewController::cellForRow(platform::UITableView& tableView, platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (judgeCommentTapped) {
        auto cell = std::dynamic_pointer_cast<JudgeCommentCell>(
            tableView.dequeueReusableCell(JudgeCommentCell::reuseIdentifier, indexPath));
        cell->setAccessibilityIdentifier("comment.judge." + std::to_string(row));
        cell->configure(commentJudge[row]);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<UserCommentCell>(
        tableView.dequeueReusableCell(UserCommentCell::reuseIdentifier, indexPath));
    cell->setAccessibilityIdentifier("comment.row." + std::to_string(row));
    cell->configure(commentList[row]);
    return cell;
}

std::optional<double> TalentCommentsViewController::heightForRow(platform::UITableView&,
                                                                 platform::IndexPath) {
    return judgeCommentTapped ? JudgeCommentCell::height : UserCommentCell::height;
}

void TalentCommentsViewController::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    const double remainder =
        scrollView.contentSize().height - scrollView.frame().size.height - scrollView.contentOffset().y;
    didPullPastEnd(-remainder);
}

void TalentCommentsViewController::stopIndicator() {
    indicatorComment->stopAnimating();
    indicatorComment->setHidden(true);
}

void TalentCommentsViewController::didPullPastEnd(double overscroll) {
    if (overscroll < kCommentsPagePull) {
        return;
    }
    if (judgeCommentTapped) {
        // The judges' answer never advances the page: the first page is asked for again.
        if (cursor.beginFirst()) {
            requestPage(1);
        }
        return;
    }
    if (auto page = cursor.beginMore()) {
        requestPage(*page);
    }
}

void TalentCommentsViewController::showUserComments(TalentCommentsEntity answer) {
    stopIndicator();
    if (judgeCommentTapped) {
        return; // an answer for the other tab
    }
    if (!answer.status || answer.status->code != 200) {
        cursor.failed();
        return;
    }
    const auto& pagination = answer.meta ? std::optional(answer.meta->pagination) : std::nullopt;
    totalComments = pagination ? pagination->total.value_or(0) : 0;
    hasTotal = true;
    std::vector<Comment> rows;
    if (answer.data && answer.data->comments) {
        rows = std::move(*answer.data->comments);
    }
    if (cursor.nextPage() == 1) {
        commentList.clear();
    }
    const auto count = static_cast<std::int64_t>(rows.size());
    for (auto& row : rows) {
        commentList.push_back(std::move(row));
    }
    cursor.received(count, pagination ? pagination->totalPage.value_or(0) : 0);
    reloadList();
}

void TalentCommentsViewController::showJudgeComments(TalentCommentJudgeEntity answer) {
    stopIndicator();
    cursor.failed();
    commentJudge = std::move(answer.data.comments);
    reloadList();
}

void TalentCommentsViewController::updateJudgeTab(std::int64_t count) {
    if (count == 0 && mdcTabBar->items().size() == 2) {
        mdcTabBar->setItems({mdcTabBar->items().front()});
        mdcTabBar->setSelectedItem(0, false);
    }
}

void TalentCommentsViewController::sendComment() {
    if (!presenter || !presenter->interactor || cursor.inFlight()) {
        return;
    }
    presenter->interactor->postComment(videoID.value_or(0), competitionID.value_or(0),
                                       commentTextField->text());
    indicatorComment->setHidden(false);
    indicatorComment->startAnimating();
}

void TalentCommentsViewController::commentPosted() {
    commentTextField->setText("");
    commentTextField->resignFirstResponder();
    cursor = PageCursor(kPageLength);
    requestPage(cursor.beginFirst().value_or(1));
}

void TalentCommentsViewController::commentRefused(const std::string& message) {
    stopIndicator();
    if (!message.empty()) {
        showToast(*this, message);
    }
}

void TalentCommentsViewController::listFailed() {
    stopIndicator();
    cursor.failed();
}

bool TalentCommentsViewController::tabBarShouldSelectItem(platform::MDCTabBar& bar,
                                                          const platform::MDCTabBarItem& item) {
    if (bar.selectedIndex() && bar.items()[*bar.selectedIndex()].tag == item.tag) {
        return false;
    }
    judgeCommentTapped = item.tag != 0;
    reloadList();                               // never a row past the end of the newly selected list
    commentTableView->setContentOffset({0, 0}); // the other list starts at its top
    sendCommentView->setHidden(judgeCommentTapped);
    indicatorComment->setHidden(false);
    indicatorComment->startAnimating();
    if (judgeCommentTapped) {
        AnalyticManager::shared().logZapTabCommentJudgesClicked();
    } else {
        AnalyticManager::shared().logZapTabCommentUserClicked();
    }
    cursor = PageCursor(kPageLength);
    requestPage(cursor.beginFirst().value_or(1));
    return true;
}

void TalentCommentsViewController::closeComments() {
    const bool report = hasTotal;
    const std::int64_t total = totalComments;
    const std::int64_t video = videoID.value_or(0);
    dismiss(true, [report, total, video] {
        if (!report) {
            return; // no answer with status 200 came: the feed keeps its counts
        }
        platform::RunLoop::main().async([total, video] {
            platform::UserInfo info;
            info.set("totalComment", total);
            info.set("video_id", video);
            platform::NotificationCenter::defaultCenter().post(kTotalCommentLoad, std::move(info));
        });
    });
}

} // namespace orvo
