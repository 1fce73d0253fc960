/*
 * Builds and runs one page of the short-video feed. A view tree is assembled in code and
 * registered as the cell's interface file; its outlets are connected there, and awakeFromNib then
 * attaches the video layer, gestures and ad loader to them. After that, show hands over a record,
 * which fills the labels and buttons, and a stream address, which goes to the playback part. Taps
 * are forwarded to the playback or actions part, and those parts read the cell's record, row and
 * outlets back through the host interface. Outlets are checked for null before use, so a cell
 * without connected views still accepts a record.
 */
#include "Classes/UGC/TalentVideo/VideoCollectionViewCell.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "Classes/CustomView/OrvoGradient.hpp"
#include "Classes/UGC/TalentVideo/VideoCellActions.hpp"
#include "Classes/UGC/TalentVideo/VideoCellAds.hpp"
#include "Classes/UGC/TalentVideo/VideoCellPlayback.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <initializer_list>
#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

// The catalogue's picture when it has one, else a plain glyph of the icon's size and colour (the
// name stays what the cell and its tests read).
platform::UIImagePtr VideoCollectionViewCell::icon(const std::string& name) {
    // A missing picture gives null here, which leads to the drawn glyph. With no picture for
    // "ic_ugc_is_love" the result is a red 28 by 28 glyph; with none for "ic_ugc_play" it is a 44
    // by 44 one in 90% white, matching the play button's 44-point frame.
    if (auto picture = platform::UIImage::named(name)) {
        return picture;
    }
    const bool red = name == "ic_ugc_is_love" || name == "ic_ugc_add_like" || name == "ic_ugc_add_follow";
    const double side = name == "ic_ugc_play" || name == "ic_ugc_pause" ? 44 : 28;
    return platform::UIImage::make({side, side}, name, red ? palette::red : UIColor::white(1, 0.9));
}

namespace {

std::shared_ptr<platform::UILabel> makeLabel(const char* identifier, double size, bool bold = false) {
    auto label = std::make_shared<platform::UILabel>();
    label->setAccessibilityIdentifier(identifier);
    label->setTextColor(UIColor::white());
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    return label;
}

std::shared_ptr<platform::UIButton> makeButton(const char* identifier, const char* image) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    // Follow and vote pass null because they are drawn with a background colour and text instead
    // of an icon.
    if (image) {
        button->setImage(VideoCollectionViewCell::icon(image));
    }
    return button;
}

} // namespace

VideoCollectionViewCell::VideoCollectionViewCell(const CGRect& frame)
    : platform::UICollectionViewCell(frame) {
    setUpParts();
}

VideoCollectionViewCell::VideoCollectionViewCell(const platform::NSCoder& coder)
    : platform::UICollectionViewCell(coder) {
    setUpParts();
}

VideoCollectionViewCell::~VideoCollectionViewCell() = default;

// Both constructors come through here, so a cell has its three parts however it was made. The
// outlets are still empty at this point, so work on the views has to wait for awakeFromNib.
void VideoCollectionViewCell::setUpParts() {
    playback_ = std::make_shared<VideoCellPlayback>(this);
    ads_ = std::make_shared<VideoCellAds>(this);
    actions_ = std::make_shared<VideoCellActions>(this);
}

// The input is taken by value so that the record and cluster name can be moved out of it. The
// record goes in before the player is set up, so video() already returns the new one while
// setupPlayer runs.
void VideoCollectionViewCell::show(VideoCellInput input) {
    screen_ = input.screen;
    setVideo(std::move(input.video));
    clusterName_ = std::move(input.clusterName);
    playback_->setupPlayer(input.url);
    row_ = input.row;
    feed_ = input.feed;
}

// Every change of record passes through here, which keeps the views in step with it. An empty
// optional clears video_, but setupContent then returns early and the views keep their last
// content.
void VideoCollectionViewCell::setVideo(std::optional<VideoTalentEntityModel> video) {
    video_ = std::move(video);
    setupContent();
}

void VideoCollectionViewCell::cancelAdStart() {
    // The ads part may have no timer, so it is checked first. Invalidating stops a pending start
    // from firing.
    if (const auto& timer = ads_->timerAdsShow()) {
        timer->invalidate();
    }
}

void VideoCollectionViewCell::resumeContent() {
    ads_->hideControls();
    // The ad's view is hidden only once the video has an item to play. When playIfLoaded returns
    // false, the roll view stays as it is, while the ad's controls are already hidden.
    if (playback_->playIfLoaded()) {
        ads_->hideRoll();
    }
}

void VideoCollectionViewCell::setupContent() {
    if (!video_) {
        return;
    }
    const VideoTalentEntityModel& shown = *video_;
    if (auto* label = outlets_.videoDescriptions.get()) {
        label->setText(shown.title);
    }
    if (auto* photo = outlets_.usersTalentImageView.get()) {
        kits::imagecache::setImage(*photo, shown.author.thumbnail,
                                   platform::UIImage::named("ic_ugc_profile"));
    }
    if (auto* label = outlets_.videoViewsLabel.get()) {
        // The counts arrive as text, so an empty string is shown as "0" and anything else is shown
        // unchanged.
        label->setText(shown.views.empty() ? "0" : shown.views);
    }
    if (auto* label = outlets_.videoLikeLabel.get()) {
        label->setText(shown.likes.empty() ? "0" : shown.likes);
    }
    if (auto* button = outlets_.likeButton.get()) {
        // The button's state is the viewer's like of this video, as the record gives it.
        button->setSelected(shown.isLikes);
        // The icon is set along with the selected state because the two like pictures are separate
        // images: a liked record gets "ic_ugc_is_love", any other "ic_ugc_love".
        button->setImage(icon(shown.isLikes ? "ic_ugc_is_love" : "ic_ugc_love"));
    }
    if (auto* button = outlets_.videoFollowButton.get()) {
        const auto profile = ProfileStore::read();
        // Without a stored profile, or with one that has no data, the viewer counts as someone
        // else. If the stored id is 7 and the author's userID is 7, own is true and the follow
        // button is hidden even though following is false.
        const bool own = profile && profile->data && profile->data->id == shown.author.userID;
        button->setSelected(shown.author.following);
        button->setHidden(shown.author.following || own);
    }
}

// Expects the outlets to be connected already, since the layer, gestures, spinner and vote button
// are all reached through them.
void VideoCollectionViewCell::awakeFromNib() {
    platform::UICollectionViewCell::awakeFromNib();
    if (auto* surface = outlets_.videoTalentImageView.get()) {
        playback_->attachLayer(*surface);
    }
    setupGestures();
    if (auto* spinner = outlets_.videoLoadingView.get()) {
        spinner->startAnimating();
    }
    ZenkaDigitalAnalytics::videoBuffer();
    if (auto* button = outlets_.voteButton.get()) {
        // Voting starts out disabled; the playback part runs the countdown that governs this
        // button.
        button->setEnabled(false);
    }
    playback_->pauseVideo();
    ads_->makeLoader();
}

// The video's surface shows the controls, the controls' own tap hides them, the author's photo
// opens the author.
void VideoCollectionViewCell::setupGestures() {
    // The recognisers belong to views that the cell owns, so a strong capture would form a cycle
    // and the cell would never be freed. The weak reference is checked at each tap.
    platform::WeakRef<VideoCollectionViewCell> self = this;
    const auto tapOn = [self](platform::UIView& view, void (*action)(VideoCollectionViewCell&)) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addAction([self, action](platform::UIGestureRecognizer&) {
            if (auto* cell = self.get()) {
                action(*cell);
            }
        });
        // Image views ignore touches by default in UIKit, so without this the video surface and
        // the author's photo would not receive their taps.
        view.setUserInteractionEnabled(true);
        view.addGestureRecognizer(tap);
    };
    if (auto* surface = outlets_.videoTalentImageView.get()) {
        tapOn(*surface, [](VideoCollectionViewCell& cell) { cell.playback().showControls(); });
    }
    if (auto* photo = outlets_.usersTalentImageView.get()) {
        tapOn(*photo, [](VideoCollectionViewCell& cell) { cell.actions().profileTapped(); });
    }
    // The overlay lies above the video surface, so while visible it takes the tap that hides it.
    // Once hidden it receives no touches, and the next tap reaches the surface and shows it again.
    if (auto* controls = outlets_.videoControlView.get()) {
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addAction([self](platform::UIGestureRecognizer&) {
            if (auto* cell = self.get()) {
                cell->playback().hideControls();
            }
        });
        controls->addGestureRecognizer(tap);
    }
}

void VideoCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The video layer and the ad's roll view are sized by hand on each layout pass: layers do not
    // follow autoresizing masks, and the roll view has no entry in the frame table used to build
    // the cell.
    playback_->layout(size.width, size.height);
    ads_->adsRollPlayerView()->setFrame({0, 0, size.width, size.height});
}

void VideoCollectionViewCell::prepareForReuse() {
    platform::UICollectionViewCell::prepareForReuse();
    // Only playback is reset here. The record, row, feed and cluster name stay until the next show
    // replaces them.
    playback_->reuse();
}

// The order is fixed: author id, author name, video id, video title, competition id, competition
// title. Without a record all six slots hold "N/A", so callers can index the array either way.
std::array<std::string, 6> VideoCollectionViewCell::eventValues() const {
    if (!video_) {
        return {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"};
    }
    const auto& v = *video_;
    return {std::to_string(v.author.userID),
            v.author.displayName,
            std::to_string(v.id),
            v.title,
            std::to_string(v.competition.competitionID),
            v.competition.title};
}

void VideoCollectionViewCell::registerNib() {
    // The name is registered once; later calls return here. The builder passed below makes a fresh
    // cell each time it runs.
    if (platform::UINib::exists(reuseIdentifier)) {
        return;
    }
    platform::UINib::registerNib(reuseIdentifier, [](platform::Object*) {
        auto cell = std::make_shared<VideoCollectionViewCell>(CGRect{0, 0, 390, 844});
        cell->setBackgroundColor(UIColor::black());
        auto content = cell->contentView();

        auto surface = std::make_shared<platform::UIImageView>();
        surface->setAccessibilityIdentifier("feed.video");
        surface->setBackgroundColor(UIColor::rgb255(24, 24, 24));
        surface->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        auto controls = std::make_shared<OrvoGradient>();
        controls->setAccessibilityIdentifier("feed.controls");
        controls->setFirstColor(UIColor::clear());
        controls->setSecondColor(UIColor::rgba(0, 0, 0, 0.35));
        controls->setThreeColor(UIColor::rgba(0, 0, 0, 0.6));
        // The overlay starts hidden, and its buttons, slider and time labels are its subviews, so
        // they appear and disappear with it.
        controls->setHidden(true);
        auto play = makeButton("feed.play", "ic_ugc_play");
        auto backward = makeButton("feed.backward", "ic_ugc_backward");
        auto forward = makeButton("feed.forward", "ic_ugc_forward");
        auto fullscreen = makeButton("feed.fullscreen", "ic_fullscreen");
        auto close = makeButton("feed.close.video", "ic_ugc_close");
        auto slider = std::make_shared<platform::UISlider>();
        slider->setAccessibilityIdentifier("feed.slider");
        auto start = makeLabel("feed.time.start", 12);
        start->setText("00:00:00");
        auto end = makeLabel("feed.time.end", 12);
        end->setText("00:00:00");
        end->setTextAlignment(platform::NSTextAlignment::right);
        // These children are placed in the overlay's own coordinates. Its origin is (0, 0), so
        // their frames below read as page coordinates too.
        for (const auto& child : std::initializer_list<std::shared_ptr<platform::UIView>>{
                 play, backward, forward, slider, start, end, fullscreen}) {
            controls->addSubview(child);
        }

        auto photo = std::make_shared<platform::UIImageView>();
        photo->setAccessibilityIdentifier("feed.author.photo");
        photo->setImage(platform::UIImage::named("ic_ugc_profile"));
        auto title = makeLabel("feed.description", 16, true);
        title->setNumberOfLines(2);
        auto views = makeLabel("feed.views", 13);
        auto follow = makeButton("feed.follow", nullptr);
        follow->setTitle(std::string("Follow"));
        follow->setTitleColor(UIColor::white());
        follow->setBackgroundColor(palette::red);
        follow->layer()->setCornerRadius(4);
        auto like = makeButton("feed.like", "ic_ugc_love");
        auto likes = makeLabel("feed.likes", 13);
        auto comment = makeButton("feed.comment", "ic_ugc_comment");
        auto comments = makeLabel("feed.comments", 13);
        auto share = makeButton("feed.share", "ic_ugc_share");
        auto vote = makeButton("feed.vote", nullptr);
        vote->setBackgroundColor(palette::red);
        // Half of the button's 36-point height, which rounds its ends fully.
        vote->layer()->setCornerRadius(18);
        auto voteText = makeLabel("feed.vote.label", 13, true);
        voteText->setText("Vote");
        voteText->setTextAlignment(platform::NSTextAlignment::center);
        // At 37 by 37 with its origin at (176, 403), the spinner sits on the centre of the 390 by
        // 844 page, to within half a point.
        auto spinner = std::make_shared<platform::UIActivityIndicatorView>(CGRect{0, 0, 37, 37});
        spinner->setAccessibilityIdentifier("feed.loading");
        spinner->setColor(palette::red);
        // Each count is centred in a 60-point frame under a 40-point icon. Likes spans 324 to 384
        // and its button 334 to 374, so both centre on 354.
        for (const auto& label : {likes, comments}) {
            label->setTextAlignment(platform::NSTextAlignment::center);
        }
        // Later children lie on top. The ad's roll view covers the video, the overlay comes above
        // both, and the close button is a sibling of the overlay, so hiding the overlay does not
        // hide it.
        for (const auto& child : std::initializer_list<std::shared_ptr<platform::UIView>>{
                 surface, cell->ads().adsRollPlayerView(), controls, close, photo, title, views, follow, like,
                 likes, comment, comments, share, vote, voteText, spinner}) {
            content->addSubview(child);
        }

        // Frames of a 390 × 844 page; the bottom rows keep their distance from the bottom edge.
        const std::pair<std::shared_ptr<platform::UIView>, CGRect> frames[] = {
            {surface, {0, 0, 390, 844}},      {controls, {0, 0, 390, 844}},  {close, {16, 56, 36, 36}},
            {play, {173, 400, 44, 44}},       {backward, {93, 404, 36, 36}}, {forward, {261, 404, 36, 36}},
            {start, {16, 752, 70, 16}},       {slider, {90, 748, 210, 24}},  {end, {304, 752, 70, 16}},
            {fullscreen, {342, 700, 32, 32}}, {photo, {16, 640, 44, 44}},    {follow, {68, 650, 72, 26}},
            {title, {16, 692, 300, 44}},      {views, {16, 776, 200, 18}},   {like, {334, 440, 40, 40}},
            {likes, {324, 482, 60, 16}},      {comment, {334, 510, 40, 40}}, {comments, {324, 552, 60, 16}},
            {share, {334, 580, 40, 40}},      {vote, {318, 630, 64, 36}},    {voteText, {318, 640, 64, 16}},
            {spinner, {176, 403, 37, 37}},
        };
        for (const auto& [view, frame] : frames) {
            view->setFrame(frame);
            // A flexible top margin lets the space above a view absorb a height change. On a page
            // 800 high, the like button moves from 440 to 396, while the close button at 56 stays
            // put.
            if (frame.origin.y > 400) {
                view->setAutoresizingMask(platform::flexibleTopMargin);
            }
        }
        // Set after the loop, since assigning a mask replaces the previous one. These two stretch
        // with the page instead of moving.
        surface->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        controls->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
        // The text lies over the vote button as a separate view, so it must let touches through
        // for the button to get them.
        voteText->setUserInteractionEnabled(false);

        // The buttons are held by the cell's view tree, so capturing the shared pointer would make
        // the cell keep itself alive. The plain pointer relies on these actions not running after
        // the cell is gone.
        auto* self = cell.get();
        play->addAction(platform::touchUpInside,
                        [self](platform::UIControl&) { self->playback().playTapped(); });
        backward->addAction(platform::touchUpInside,
                            [self](platform::UIControl&) { self->playback().backwardTapped(); });
        forward->addAction(platform::touchUpInside,
                           [self](platform::UIControl&) { self->playback().forwardTapped(); });
        fullscreen->addAction(platform::touchUpInside,
                              [self](platform::UIControl&) { self->playback().fullScreenTapped(); });
        close->addAction(platform::touchUpInside,
                         [self](platform::UIControl&) { self->playback().closeTapped(); });
        follow->addAction(platform::touchUpInside, [self](platform::UIControl& sender) {
            // The cast holds because the sender is the control the action was added to, here a
            // button. It is passed on so the action can work on the tapped button itself.
            self->actions().followTapped(static_cast<platform::UIButton&>(sender));
        });
        like->addAction(platform::touchUpInside, [self](platform::UIControl& sender) {
            self->actions().likeTapped(static_cast<platform::UIButton&>(sender));
        });
        comment->addAction(platform::touchUpInside,
                           [self](platform::UIControl&) { self->actions().commentTapped(); });
        share->addAction(platform::touchUpInside,
                         [self](platform::UIControl&) { self->actions().shareTapped(); });
        vote->addAction(platform::touchUpInside,
                        [self](platform::UIControl&) { self->actions().voteTapped(); });

        VideoCellOutlets outlets;
        outlets.videoTalentImageView = surface.get();
        outlets.usersTalentImageView = photo.get();
        outlets.videoDescriptions = title.get();
        outlets.videoStartLabel = start.get();
        outlets.videoEndLabel = end.get();
        outlets.videoViewsLabel = views.get();
        outlets.videoLikeLabel = likes.get();
        outlets.videoCommentLabel = comments.get();
        outlets.voteLabel = voteText.get();
        outlets.videoProgressView = slider.get();
        outlets.videoControlView = controls.get();
        outlets.videoPlayButton = play.get();
        outlets.videoBackwardButton = backward.get();
        outlets.videoForwardButton = forward.get();
        outlets.videoFullscreenButton = fullscreen.get();
        outlets.videoFollowButton = follow.get();
        outlets.voteButton = vote.get();
        outlets.likeButton = like.get();
        outlets.videoLoadingView = spinner.get();
        // Must happen before the cell is returned, because awakeFromNib reads the outlets.
        cell->connect(std::move(outlets));
        // The returned vector takes over ownership of the cell, and the cell's view tree keeps the
        // subviews alive once the local pointers go.
        return std::vector<std::shared_ptr<platform::UIView>>{cell};
    });
}

} // namespace orvo
