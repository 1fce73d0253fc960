#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "App/Helpers/AlertHelpers.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace orvo {

namespace {

constexpr const char* kSignInMessage = "\nto access this feature.";
constexpr std::int64_t kListLength = 100;

// A count as shown: "0" for an empty text.
std::string countText(const std::string& text) {
    return text.empty() ? "0" : text;
}

// The count text moved by `delta`; a text that is not a whole number stays as it is.
std::string movedCount(const std::string& text, std::int64_t delta) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty()) {
        value = 0;
    } else if (error != std::errc() || last != end) {
        return text;
    }
    return std::to_string(std::max<std::int64_t>(0, value + delta));
}

std::shared_ptr<platform::UILabel> makeLabel(const std::string& identifier, double size, double y) {
    auto label = std::make_shared<platform::UILabel>();
    label->setAccessibilityIdentifier(identifier);
    label->setTextColor(platform::UIColor::white());
    label->setFont(platform::UIFont::systemFont(size));
    label->setNumberOfLines(0);
    label->setFrame({16, y, 280, size + 8});
    return label;
}

std::shared_ptr<platform::UIButton> makeButton(const std::string& identifier, const std::string& title,
                                               double y) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setFrame({282, y, 92, 36});
    return button;
}

} // namespace

VideoTalentViewController::VideoTalentViewController()
    : platform::UIViewController("VideoTalentViewController") {
    registerTitledScreenNib(nibName(), "ZAP");
}

bool VideoTalentViewController::isSingleVideo() const {
    return videoType == "video" || videoType == "pushNotif";
}

std::int64_t VideoTalentViewController::numberOfItems() const {
    if (isSingleVideo()) {
        return 1;
    }
    return videoList ? static_cast<std::int64_t>(videoList->size()) : 0;
}

const VideoTalentEntityModel* VideoTalentViewController::video(std::int64_t row) const {
    return const_cast<VideoTalentViewController*>(this)->mutableVideo(row);
}

VideoTalentEntityModel* VideoTalentViewController::mutableVideo(std::int64_t row) {
    if (isSingleVideo()) {
        return listVideoObject ? &*listVideoObject : nullptr;
    }
    if (!videoList || row < 0 || row >= static_cast<std::int64_t>(videoList->size())) {
        return nullptr;
    }
    return &(*videoList)[static_cast<std::size_t>(row)];
}

void VideoTalentViewController::viewDidLoad() {
    buildViews();
    platform::WeakRef<VideoTalentViewController> self = this;
    commentTotalObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        kTotalCommentLoad, [self](const platform::Notification& note) {
            const auto* total = note.userInfo ? note.userInfo->get<std::int64_t>("totalComment") : nullptr;
            const auto* video = note.userInfo ? note.userInfo->get<std::int64_t>("video_id") : nullptr;
            if (total && video) {
                const std::int64_t count = *total;
                const std::int64_t id = *video;
                platform::RunLoop::main().async([self, id, count] {
                    if (auto* feed = self.get()) {
                        feed->showTotalComments(id, count);
                    }
                });
            }
        });
    if (presenter) {
        hideLoading();
    }
    loadBySource();
}

void VideoTalentViewController::loadBySource() {
    auto* requests = presenter ? presenter->interactor.get() : nullptr;
    const std::int64_t id = videoID.value_or(0);
    const std::string source = videoType.value_or("");
    if (source == "home" || source == "profile") {
        platform::WeakRef<VideoTalentViewController> self = this;
        platform::RunLoop::main().async([self] {
            if (auto* feed = self.get()) {
                feed->videoList = feed->videoMetadata;
                feed->scrollTo(feed->videoIndex.value_or(0));
            }
        });
        return;
    }
    if (!requests) {
        return;
    }
    if (source == "competition") {
        requests->requestCompetitionVideos(id, 1, kListLength);
    } else if (source == "user") {
        requests->requestUserVideos(id, 1, kListLength);
    } else if (isSingleVideo()) {
        refreshContent();
        requests->requestPlayVideo(id);
    } else {
        requests->requestSearchVideos(source, 0, kListLength);
    }
}

void VideoTalentViewController::buildViews() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::black());
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the video fills the page
    }
    descriptionLabel = makeLabel("feed.description", 16, 520);
    authorLabel = makeLabel("feed.author", 15, 490);
    viewsLabel = makeLabel("feed.views", 13, 560);
    likesLabel = makeLabel("feed.likes", 13, 340);
    likesLabel->setFrame({282, 340, 92, 20});
    videoCommentLabel = makeLabel("feed.comments", 13, 400);
    videoCommentLabel->setFrame({282, 400, 92, 20});
    likeButton = makeButton("feed.like", "Like", 300);
    commentButton = makeButton("feed.comment", "Comment", 360);
    voteButton = makeButton("feed.vote", "Vote", 430);
    followButton = makeButton("feed.follow", "Follow", 484);
    followButton->setFrame({180, 484, 92, 32});
    errorView = std::make_shared<platform::UIView>();
    errorView->setAccessibilityIdentifier("feed.empty");
    errorView->setFrame({0, 260, 375, 120});
    auto emptyLabel = makeLabel("feed.empty.text", 15, 0);
    emptyLabel->setText("No videos yet");
    errorView->addSubview(emptyLabel);
    errorView->setHidden(true);
    closeButton = makeButton("feed.close", "Close", 40);
    closeButton->setFrame({16, 40, 68, 36});
    closeButton->setHidden(true);
    closeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (auto* navigation = navigationController()) {
            navigation->popToRootViewController(true);
        }
    });
    likeButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (const auto* shown = video(currentRow)) {
            likeVideo(shown->videoID, currentRow, shown->isLikes ? "unlike" : "like");
        }
    });
    commentButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (const auto* shown = video(currentRow)) {
            openComments(shown->videoID, shown->competition.competitionID);
        }
    });
    voteButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (const auto* shown = video(currentRow)) {
            voteVideo(shown->id, shown->competition.competitionID, shown->author.userID, shown->videoID);
        }
    });
    followButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (const auto* shown = video(currentRow)) {
            followUser(shown->author.userID);
        }
    });
    for (const auto& child : std::initializer_list<std::shared_ptr<platform::UIView>>{
             descriptionLabel, authorLabel, viewsLabel, likesLabel, videoCommentLabel, likeButton,
             commentButton, voteButton, followButton, errorView, closeButton}) {
        root.addSubview(child);
    }
    addLeavingButtons();
    refreshContent();
}

void VideoTalentViewController::refreshContent() {
    if (!descriptionLabel) {
        return;
    }
    const VideoTalentEntityModel* shown = video(currentRow);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             descriptionLabel, authorLabel, viewsLabel, likesLabel, videoCommentLabel, likeButton,
             commentButton, voteButton, followButton}) {
        part->setHidden(shown == nullptr);
    }
    if (!shown) {
        return;
    }
    descriptionLabel->setText(shown->title);
    authorLabel->setText(shown->author.displayName);
    viewsLabel->setText(countText(shown->views) + " views");
    likesLabel->setText(countText(shown->likes));
    likeButton->setTitle(shown->isLikes ? "Liked" : "Like");
    videoCommentLabel->setText(countText(shown->comments));
    const auto profile = ProfileStore::read();
    const bool ownVideo = profile && profile->data && profile->data->id == shown->author.userID;
    followButton->setHidden(shown->author.following || ownVideo);
    voteButton->setHidden(!shown->voteAvailable);
}

void VideoTalentViewController::scrollTo(std::int64_t row) {
    currentRow = row;
    refreshContent();
    const VideoTalentEntityModel* shown = video(row);
    if (presenter && presenter->interactor) {
        presenter->interactor->requestView(shown ? shown->videoID : 0);
    }
}

bool VideoTalentViewController::signedIn() {
    if (ProfileStore::read()) {
        return true;
    }
    showCustomDialog(*this, kSignInMessage);
    return false;
}

void VideoTalentViewController::applyLike(std::int64_t id, bool like) {
    auto change = [id, like](VideoTalentEntityModel& item) {
        if (item.videoID == id && item.isLikes != like) {
            item.isLikes = like;
            item.likes = movedCount(item.likes, like ? 1 : -1);
        }
    };
    if (listVideoObject) {
        change(*listVideoObject);
    }
    if (videoList) {
        for (auto& item : *videoList) {
            change(item);
        }
    }
    refreshContent();
}

void VideoTalentViewController::applyFollow(std::int64_t userID, bool following) {
    auto change = [userID, following](VideoTalentEntityModel& item) {
        if (item.author.userID == userID) {
            item.author.following = following;
        }
    };
    if (listVideoObject) {
        change(*listVideoObject);
    }
    if (videoList) {
        for (auto& item : *videoList) {
            change(item);
        }
    }
    refreshContent();
}

void VideoTalentViewController::likeVideo(std::int64_t id, std::int64_t, const std::string& type) {
    if (!signedIn()) {
        return;
    }
    applyLike(id, type == "like");
    if (presenter && presenter->interactor) {
        presenter->interactor->requestLike(id, type);
    }
}

void VideoTalentViewController::followUser(std::int64_t userID) {
    if (!signedIn()) {
        return;
    }
    applyFollow(userID, true);
    if (presenter && presenter->interactor) {
        presenter->interactor->requestFollow(userID);
    }
}

void VideoTalentViewController::unfollowUser(std::int64_t userID) {
    if (!signedIn()) {
        return;
    }
    applyFollow(userID, false);
    if (presenter && presenter->interactor) {
        presenter->interactor->requestUnfollow(userID);
    }
}

void VideoTalentViewController::videoDidFinish(std::int64_t row) {
    if (row != currentRow) {
        return; // only the video in view moves the feed
    }
    if (row + 1 >= numberOfItems()) {
        if (auto* navigation = navigationController()) {
            navigation->popToRootViewController(true);
        }
        return;
    }
    scrollTo(row + 1);
}

void VideoTalentViewController::openComments(std::int64_t id, std::int64_t competitionID) {
    if (!signedIn()) {
        return;
    }
    auto comments = ModuleBuilder::createTalentCommentsModule(id, competitionID);
    comments->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    present(comments, true);
}

void VideoTalentViewController::voteVideo(std::int64_t contestantID, std::int64_t competitionID,
                                          std::int64_t userID, std::int64_t id) {
    if (!signedIn() || !presenter || !presenter->router) {
        return;
    }
    const std::string token = Defaults::get(DefaultsKeys::loginNew).value_or("");
    lastVoteAddress = presenter->router->openVote(contestantID, competitionID, userID, id, token).address;
}

void VideoTalentViewController::showTotalComments(std::int64_t id, std::int64_t total) {
    auto change = [id, total](VideoTalentEntityModel& item) {
        if (item.videoID == id) {
            item.comments = std::to_string(total);
        }
    };
    if (listVideoObject) {
        change(*listVideoObject);
    }
    if (videoList) {
        for (auto& item : *videoList) {
            change(item);
        }
    }
    refreshContent();
}

void VideoTalentViewController::hideLoading() {}

void VideoTalentViewController::showVideos(std::optional<std::vector<VideoTalentEntityModel>> videos) {
    if (!videos || videos->empty()) {
        errorView->setHidden(false);
        closeButton->setHidden(false);
        return;
    }
    videoList = std::move(videos);
    scrollTo(videoIndex.value_or(0));
}

void VideoTalentViewController::showVideo(VideoTalentEntityObject answer) {
    listVideoObject = std::move(answer.data);
    scrollTo(0);
}

void VideoTalentViewController::showError(const std::string& message) {
    std::printf("%s\n", message.c_str());
}

namespace {

// Whether a like or follow answer's status accepts the change (no status block counts as accepted).
bool accepted(const std::optional<StatusModel>& status) {
    return !status || status->code == 200 || status->code == 201;
}

std::string messageOf(const std::optional<StatusModel>& status) {
    return status ? status->messageClient : std::string();
}

} // namespace

void VideoTalentViewController::showFollowResult(std::int64_t userID, VideoTalentEntity answer) {
    if (!accepted(answer.status)) {
        restoreFollow(userID, true, messageOf(answer.status));
        return;
    }
    showSnackbar(*this, answer.status && answer.status->code == 201 ? "User has been followed"
                                                                    : messageOf(answer.status));
}

void VideoTalentViewController::showUnfollowResult(std::int64_t userID, VideoTalentEntity answer) {
    if (!accepted(answer.status)) {
        restoreFollow(userID, false, messageOf(answer.status));
        return;
    }
    showToast(*this, messageOf(answer.status));
}

void VideoTalentViewController::showLikeResult(std::int64_t id, const std::string& type,
                                               VideoLikeEntity answer) {
    if (!accepted(answer.status)) {
        restoreLike(id, type, messageOf(answer.status));
        return;
    }
    showSnackbar(*this, answer.data && answer.data->type == "like" ? "Liked Video" : "Unliked Video");
}

void VideoTalentViewController::restoreLike(std::int64_t id, const std::string& type,
                                            const std::string& message) {
    applyLike(id, type != "like");
    if (!message.empty()) {
        showSnackbar(*this, message);
    }
}

void VideoTalentViewController::restoreFollow(std::int64_t userID, bool follow, const std::string& message) {
    applyFollow(userID, !follow);
    if (!message.empty()) {
        showSnackbar(*this, message);
    }
}

} // namespace orvo
