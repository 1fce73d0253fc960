#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Base/TitledScreenNib.hpp"
#include "App/Helpers/AlertHelpers.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Extension/TimeAgo.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr std::int64_t kPageLength = 30;
constexpr double kRowHeight = 56;

std::shared_ptr<platform::UILabel> makeLabel(const std::string& text, double x, double y, double width,
                                             double size, platform::UIColor color) {
    auto label = std::make_shared<platform::UILabel>();
    label->setText(text);
    label->setTextColor(color);
    label->setFont(platform::UIFont::systemFont(size));
    label->setFrame({x, y, width, size + 6});
    return label;
}

// One row: who, when, and what.
std::shared_ptr<platform::UIView> makeRow(const std::string& name, const std::string& when,
                                          const std::string& text, double y, double width) {
    auto row = std::make_shared<platform::UIView>(platform::CGRect{0, y, width, kRowHeight});
    row->setAccessibilityIdentifier("comment.row");
    row->addSubview(makeLabel(name, 16, 4, width * 0.6, 14, platform::UIColor::white()));
    row->addSubview(
        makeLabel(when, width * 0.65, 4, width * 0.35 - 16, 12, platform::UIColor(0.7, 0.7, 0.7, 1)));
    row->addSubview(makeLabel(text, 16, 26, width - 32, 14, platform::UIColor(0.9, 0.9, 0.9, 1)));
    return row;
}

std::string whenText(std::optional<std::int64_t> createdAt) {
    return createdAt ? timeAgoDisplay(platform::Date{static_cast<double>(*createdAt) / 1000}) : std::string();
}

} // namespace

TalentCommentsViewController::TalentCommentsViewController()
    : platform::UIViewController("TalentCommentsViewController") {
    registerTitledScreenNib(nibName(), "Comments");
}

void TalentCommentsViewController::viewDidLoad() {
    buildViews();
    if (presenter && presenter->interactor) {
        presenter->interactor->checkJudgeComments(videoID.value_or(0), 1, 10);
    }
    requestPage(cursor.beginFirst().value_or(1));
}

void TalentCommentsViewController::buildViews() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(0.1, 0.1, 0.1, 1));
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the tab bar names the lists
    }
    const double width = root.bounds().size.width;
    const double height = root.bounds().size.height;
    closeButton = std::make_shared<platform::UIButton>();
    closeButton->setTitle("Close");
    closeButton->setAccessibilityIdentifier("comments.close");
    closeButton->setFrame({width - 76, 40, 68, 30});
    closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) { closeComments(); });
    mdcTabBar = std::make_shared<platform::MDCTabBar>(platform::CGRect{0, 76, width, 44});
    mdcTabBar->selectionIndicatorTemplate = tabIndicator_;
    mdcTabBar->setSelectionIndicatorColor(platform::UIColor(0xEE / 255.0, 0x25 / 255.0, 0x2D / 255.0, 1));
    mdcTabBar->setItems({{"User's Comment", 0}, {"Judge's Comment", 1}});
    mdcTabBar->setSelectedItem(0, false);
    mdcTabBar->delegate = std::dynamic_pointer_cast<TalentCommentsViewController>(shared_from_this());
    listView = std::make_shared<platform::UIView>(platform::CGRect{0, 128, width, height - 200});
    sendCommentView = std::make_shared<platform::UIView>(platform::CGRect{0, height - 64, width, 64});
    commentTextField = std::make_shared<platform::UITextField>();
    commentTextField->setAccessibilityIdentifier("comments.box");
    commentTextField->setPlaceholder("Comment...");
    commentTextField->setTextColor(platform::UIColor::white());
    commentTextField->setFrame({16, 12, width - 110, 40});
    sendCommentBtn = std::make_shared<platform::UIButton>();
    sendCommentBtn->setTitle("Send");
    sendCommentBtn->setAccessibilityIdentifier("comments.send");
    sendCommentBtn->setFrame({width - 84, 12, 68, 40});
    sendCommentBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { sendComment(); });
    sendCommentView->addSubview(commentTextField);
    sendCommentView->addSubview(sendCommentBtn);
    indicatorComment = std::make_shared<platform::UIActivityIndicatorView>();
    indicatorComment->setFrame({width / 2 - 10, height / 2 - 10, 20, 20});
    indicatorComment->startAnimating();
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             closeButton, mdcTabBar, listView, sendCommentView, indicatorComment}) {
        root.addSubview(part);
    }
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
    for (const auto& row : std::vector(listView->subviews())) {
        row->removeFromSuperview();
    }
    const double width = listView->bounds().size.width;
    double y = 0;
    if (judgeCommentTapped) {
        for (const auto& reply : commentJudge) {
            listView->addSubview(
                makeRow(reply.nickname, whenText(reply.createdAt), reply.videoTitle, y, width));
            y += kRowHeight;
        }
        return;
    }
    for (const auto& comment : commentList) {
        listView->addSubview(makeRow(comment.nickname.value_or(""), whenText(comment.createdAt),
                                     comment.message.value_or(""), y, width));
        y += kRowHeight;
    }
}

void TalentCommentsViewController::stopIndicator() {
    indicatorComment->stopAnimating();
    indicatorComment->setHidden(true);
}

void TalentCommentsViewController::didPullPastEnd(double overscroll) {
    if (overscroll < 32 || judgeCommentTapped) {
        return; // the judges' list is one page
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
