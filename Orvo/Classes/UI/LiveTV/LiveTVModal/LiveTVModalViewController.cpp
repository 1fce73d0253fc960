/*
 * Presents a bottom card for one live programme and counts down to its start. Loading the view
 * builds the hierarchy in code, writes the programme's data into it and, when there is a start to
 * wait for, sets a repeating timer running. The card begins pushed down below the safe area and
 * slides up once the view has appeared. A tap on the background and a long enough downward drag
 * share one closing path, which animates the card out first and dismisses afterwards.
 */
#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"

#include "Extension/ColorController.hpp"
#include "Extension/ScheduleDate.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// The bold flag matters only when the named font is not available: it picks the bold or the
// regular system font instead.
std::shared_ptr<platform::UILabel> cardLabel(CGRect frame, const char* font, double size, bool bold,
                                             UIColor colour) {
    auto label = std::make_shared<platform::UILabel>(frame);
    label->setFont(
        platform::UIFont::named(font, size)
            .value_or(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size)));
    label->setTextColor(colour);
    label->setAutoresizingMask(platform::flexibleWidth);
    return label;
}

// A countdown part in decimal, one digit padded to two.
std::string twoDigits(int value) {
    // 7 becomes "07", while 12 stays "12".
    const std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

constexpr UIColor kRed = palette::red;

} // namespace

// The height limit is taken once, from the main screen: a screen 844 points high gives 780.
LiveTVModalViewController::LiveTVModalViewController(LiveTVModalOpening opening)
    : platform::UIViewController("LiveTVModalViewController"), opening_(std::move(opening)),
      maximumContainerHeight_(platform::UIScreen::main().bounds().size.height - 64) {
    registerPlainScreenNib(nibName());
}

// The timer's callback holds the card weakly, but a repeating timer goes on firing until it is
// invalidated, so it is stopped here as well.
LiveTVModalViewController::~LiveTVModalViewController() {
    stopTimer();
}

// The order of adding is the stacking order: the dimmed background first, the card over it. The
// card is placed by constraints, while the views inside it use frames whose tops stay at fixed
// distances from the card's top.
void LiveTVModalViewController::buildViews() {
    auto* root = view().get();
    root->setBackgroundColor(UIColor::clear());
    const auto bounds = root->bounds();
    const double width = bounds.size.width;

    outlets_.dimmedView = std::make_shared<platform::UIView>(bounds);
    outlets_.dimmedView->setBackgroundColor(UIColor::black());
    outlets_.dimmedView->setAlpha(kMaxDimmedAlpha);
    outlets_.dimmedView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    outlets_.dimmedView->setAccessibilityIdentifier("liveModal.dimmed");
    root->addSubview(outlets_.dimmedView);

    outlets_.containerView =
        std::make_shared<platform::UIView>(CGRect{0, bounds.size.height, width, kDefaultHeight});
    outlets_.containerView->setBackgroundColor(palette::nearBlack);
    outlets_.containerView->layer()->setCornerRadius(8);
    // Clipping cuts off the rows that no longer fit when a drag shortens the card: at a height of
    // 250, the notice rows from 306 down disappear.
    outlets_.containerView->setClipsToBounds(true);
    outlets_.containerView->setAccessibilityIdentifier("liveModal.card");
    // Otherwise the frame would be turned into constraints of its own, which would conflict with
    // those activated below.
    outlets_.containerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(outlets_.containerView);
    outlets_.containerViewHeightConstraint =
        outlets_.containerView->heightAnchor().constraint(kDefaultHeight);
    // A positive constant moves the bottom edge down. Starting at the full 350 puts the card's top
    // level with the safe area's bottom, until viewDidAppear animates the constant to 0.
    outlets_.containerViewBottomConstraint = outlets_.containerView->bottomAnchor().constraint(
        root->safeAreaLayoutGuide().bottomAnchor(), kDefaultHeight);
    platform::NSLayoutConstraint::activate(
        {outlets_.containerView->leadingAnchor().constraint(root->leadingAnchor()),
         outlets_.containerView->trailingAnchor().constraint(root->trailingAnchor()),
         outlets_.containerViewHeightConstraint, outlets_.containerViewBottomConstraint});

    // On a card 390 points wide the bar starts at (390 - 70) / 2 = 160, and the two flexible
    // margins keep it centred when the width changes.
    auto handle = std::make_shared<platform::UIView>(CGRect{(width - 70) / 2, 1, 70, 3});
    handle->setBackgroundColor(UIColor::white());
    handle->layer()->setCornerRadius(2);
    handle->setAutoresizingMask(platform::flexibleLeftMargin | platform::flexibleRightMargin);
    outlets_.containerView->addSubview(handle);

    outlets_.imageView = std::make_shared<platform::UIImageView>(CGRect{16, 32, width - 32, 190});
    outlets_.imageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    outlets_.imageView->setClipsToBounds(true);
    outlets_.imageView->setBackgroundColor(ColorController::hexStringToUIColor("2B2B2B"));
    outlets_.imageView->setAutoresizingMask(platform::flexibleWidth);
    outlets_.imageView->setImage(platform::UIImage::named("placeholder_landscape"));
    outlets_.containerView->addSubview(outlets_.imageView);
    outlets_.titleLabel =
        cardLabel(CGRect{16, 230, width - 32, 20}, "OpenSans-Bold", 14, true, UIColor::white());
    outlets_.titleLabel->setAccessibilityIdentifier("liveModal.title");
    outlets_.containerView->addSubview(outlets_.titleLabel);
    outlets_.dateLabel =
        cardLabel(CGRect{16, 254, width - 32, 20}, "OpenSans-Regular", 14, false, UIColor::white());
    outlets_.dateLabel->setAccessibilityIdentifier("liveModal.date");
    outlets_.containerView->addSubview(outlets_.dateLabel);

    outlets_.liveView = std::make_shared<platform::UIView>(CGRect{16, 282, 160, 24});
    outlets_.liveView->setBackgroundColor(UIColor::white());
    outlets_.liveView->layer()->setCornerRadius(8);
    outlets_.containerView->addSubview(outlets_.liveView);
    outlets_.liveLabel = cardLabel(CGRect{8, 4, 90, 16}, "OpenSans-Regular", 12, false,
                                   ColorController::hexStringToUIColor("6D7278"));
    outlets_.liveLabel->setAutoresizingMask(0);
    outlets_.liveLabel->setText("Live in");
    outlets_.liveLabel->setAccessibilityIdentifier("liveModal.live");
    outlets_.liveView->addSubview(outlets_.liveLabel);
    // This frame overlaps the live label's between x 56 and 98. Right alignment keeps the time at
    // the far end, and next to the longer "PLAYING NOW" it is only a dash.
    outlets_.hourLabel = cardLabel(CGRect{56, 4, 96, 16}, "OpenSans-Bold", 12, true, kRed);
    outlets_.hourLabel->setAutoresizingMask(0);
    outlets_.hourLabel->setTextAlignment(platform::NSTextAlignment::right);
    outlets_.hourLabel->setText("3h:5m:20s");
    outlets_.hourLabel->setAccessibilityIdentifier("liveModal.hour");
    outlets_.liveView->addSubview(outlets_.hourLabel);

    const auto grey = palette::borderGrey;
    // The notice rows are counted up from the default height: 350 - 44 = 306 is exactly where the
    // live badge ends (282 + 24), and the second row follows at 324.
    auto notStarted =
        cardLabel(CGRect{16, kDefaultHeight - 44, width - 32, 16}, "OpenSans-Regular", 12, false, grey);
    notStarted->setTextAlignment(platform::NSTextAlignment::right);
    notStarted->setText("This program hasn't started yet.");
    outlets_.containerView->addSubview(notStarted);
    auto comeBack =
        cardLabel(CGRect{16, kDefaultHeight - 26, width - 32, 16}, "OpenSans-Regular", 12, false, grey);
    comeBack->setTextAlignment(platform::NSTextAlignment::right);
    comeBack->setText("Please comeback later.");
    outlets_.containerView->addSubview(comeBack);
}

void LiveTVModalViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The outlets are empty until this has run, so it comes before the recognisers and fillCard,
    // which use them.
    buildViews();
    // The tap belongs to the dimmed view, a sibling of the card, so touches on the card do not
    // close it. The pan belongs to the root view and also follows drags that begin outside the
    // card.
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    tap->addTarget(this, &LiveTVModalViewController::closeByTap);
    outlets_.dimmedView->setUserInteractionEnabled(true);
    outlets_.dimmedView->addGestureRecognizer(tap);
    fillCard();
    auto pan = std::make_shared<platform::UIPanGestureRecognizer>();
    pan->addTarget(this, &LiveTVModalViewController::handlePanGesture);
    view()->addGestureRecognizer(pan);
}

// A countdown starts only for a programme that is not live, has a countdown other than zero and
// has both a date and a start time. Each other case returns early with a dash in place of the
// time.
void LiveTVModalViewController::fillCard() {
    const auto& data = opening_.item;
    const auto& meta = opening_.meta;
    const auto placeholder = platform::UIImage::named("placeholder_landscape");
    outlets_.imageView->layer()->setCornerRadius(8);
    if (!data) {
        outlets_.dateLabel->setText("-");
        outlets_.hourLabel->setText("-");
        return;
    }
    if (!data->portraitImage.empty()) {
        // An address the app can open is used as it stands; another value is joined to the meta's
        // prefix and "500". A prefix of "base/" and a picture of "/a.jpg" give "base/500/a.jpg".
        const std::string address =
            platform::UIApplication::shared().canOpenURL(data->portraitImage)
                ? data->portraitImage
                : (meta ? meta->image_path().value_or("") : std::string()) + "500" + data->portraitImage;
        kits::imagecache::setImage(*outlets_.imageView, address, placeholder);
    }
    outlets_.titleLabel->setText(data->title);
    outlets_.dateLabel->setText(data->todayDate.empty() || data->start.empty()
                                    ? "-"
                                    : formatScheduleDate(data->todayDate, true) + " - " + data->start +
                                          " WIB");
    if (data->isLive) {
        outlets_.hourLabel->setText("-");
        outlets_.liveLabel->setText("PLAYING NOW");
        outlets_.liveLabel->setTextColor(kRed);
        stopTimer();
        return;
    }
    outlets_.liveLabel->setText("Live in");
    outlets_.liveLabel->setTextColor(ColorController::hexStringToUIColor(""));
    // The item's countdown only decides whether to count at all; the time shown is worked out from
    // todayDate and start.
    if (data->countdown == 0) {
        stopTimer();
        outlets_.hourLabel->setText("-");
        return;
    }
    if (data->todayDate.empty() || data->start.empty()) {
        outlets_.hourLabel->setText("-");
        return;
    }
    // Ten ticks a second keep the label close to the clock, although its text changes at most once
    // a second. The weak reference keeps the timer from holding the card alive.
    platform::WeakRef<LiveTVModalViewController> self(this);
    timer_ = platform::RunLoop::main().scheduleTimer(0.1, true, [self](platform::Timer&) {
        if (self) {
            self->updateTime();
        }
    });
}

// The remaining time is computed from the clock on each tick instead of being counted down, so
// late or missed ticks add no error.
void LiveTVModalViewController::updateTime() {
    platform::DateFormatter formatter("yyyy-M-d H:m");
    // The fixed POSIX locale keeps the user's regional settings, such as a 12-hour clock, from
    // changing how the pattern is read.
    formatter.setLocale(platform::Locale("en_US_POSIX"));
    const auto& item = opening_.item;
    const auto start = item ? formatter.date(item->todayDate + " " + item->start) : std::nullopt;
    // The opening is const, so a start that cannot be parsed now would fail on later ticks too,
    // and the timer ends.
    if (!start) {
        outlets_.hourLabel->setText("-");
        stopTimer();
        return;
    }
    // Whole seconds round the remaining time up: 3.3 seconds before the start the label reads 4,
    // and zero is reached only at the start itself.
    const auto nowDate = platform::Date{std::floor(platform::Date::now().timeIntervalSince1970)};
    if (!(nowDate < *start)) {
        outlets_.hourLabel->setText("00h:00m:00s");
        stopTimer();
        return;
    }
    using platform::CalendarUnit;
    const auto parts = platform::Calendar::current().difference(
        {CalendarUnit::day, CalendarUnit::hour, CalendarUnit::minute, CalendarUnit::second}, nowDate, *start);
    const int days = parts.day.value_or(0);
    // An hour, five minutes and nine seconds read "01h:05m:09s"; two days and five hours read "2
    // Days", the hours being dropped.
    if (days < 1) {
        outlets_.hourLabel->setText(twoDigits(parts.hour.value_or(0)) +
                                    "h:" + twoDigits(parts.minute.value_or(0)) +
                                    "m:" + twoDigits(parts.second.value_or(0)) + "s");
    } else {
        outlets_.hourLabel->setText(std::to_string(days) + " Days");
    }
}

void LiveTVModalViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // buildViews left the background fully dimmed, so it is cleared first to give the fade a
    // starting point.
    outlets_.dimmedView->setAlpha(0);
    platform::WeakRef<LiveTVModalViewController> self(this);
    platform::UIView::animate(0.4, [self] {
        if (self) {
            self->outlets_.dimmedView->setAlpha(kMaxDimmedAlpha);
        }
    });
    platform::UIView::animate(0.3, [self] {
        if (self) {
            // The new constant takes effect at the next layout; forcing that layout inside the
            // block is what makes the move animate.
            self->outlets_.containerViewBottomConstraint->setConstant(0);
            self->view()->layoutIfNeeded();
        }
    });
}

void LiveTVModalViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    stopTimer();
}

void LiveTVModalViewController::handleCloseAction() {
    stopTimer();
    outlets_.dimmedView->setAlpha(kMaxDimmedAlpha);
    platform::WeakRef<LiveTVModalViewController> self(this);
    platform::UIView::animate(
        0.4,
        [self] {
            if (self) {
                self->outlets_.dimmedView->setAlpha(0);
            }
        },
        [self](bool) {
            if (self) {
                // The fade lasts 0.4 seconds and the slide 0.3, so both are over by now and the
                // dismissal needs no animation of its own.
                self->dismiss(false);
            }
        });
    platform::UIView::animate(0.3, [self] {
        if (self) {
            self->outlets_.containerViewBottomConstraint->setConstant(kDefaultHeight);
            self->view()->layoutIfNeeded();
        }
    });
}

void LiveTVModalViewController::closeByTap(platform::UIGestureRecognizer&) {
    handleCloseAction();
}

void LiveTVModalViewController::handlePanGesture(platform::UIGestureRecognizer& gesture) {
    auto* pan = dynamic_cast<platform::UIPanGestureRecognizer*>(&gesture);
    if (!pan) {
        return;
    }
    // The translation is measured in the root view, which stays still while the card's height
    // changes.
    handlePan(gesture.state(), pan->translation(view().get()).y);
}

void LiveTVModalViewController::handlePan(platform::UIGestureRecognizer::State state, double translationY) {
    using State = platform::UIGestureRecognizer::State;
    // The translation is the total since the drag began, so it is taken from the height the card
    // had at rest, not from the height the last step set.
    const double newHeight = currentContainerHeight_ - translationY;
    const bool draggingDown = translationY > 0;
    std::printf("Pan gesture y offset: %g\n", translationY);
    std::printf("Dragging direction: %s\n", draggingDown ? "going down" : "going up");
    if (state == State::changed) {
        if (newHeight < maximumContainerHeight_ && draggingDown) {
            outlets_.containerViewHeightConstraint->setConstant(newHeight);
            view()->layoutIfNeeded();
        }
    } else if (state == State::ended) {
        // From a resting height of 350, a drag of 160 ends at 190 and closes the card, while one
        // of 100 ends at 250 and springs back to 350. Exactly 200 still springs back.
        if (newHeight < kDismissibleHeight) {
            handleCloseAction();
        } else if (newHeight < kDefaultHeight || (newHeight < maximumContainerHeight_ && draggingDown)) {
            animateContainerHeight(kDefaultHeight);
        }
    }
}

void LiveTVModalViewController::animateContainerHeight(double height) {
    platform::WeakRef<LiveTVModalViewController> self(this);
    platform::UIView::animate(0.4, [self, height] {
        if (self) {
            self->outlets_.containerViewHeightConstraint->setConstant(height);
            self->view()->layoutIfNeeded();
        }
    });
    // The resting height is set at once, without waiting for the animation, so a drag begun
    // meanwhile is measured from the target.
    currentContainerHeight_ = height;
}

// Clearing the pointer is what makes isCounting false; a repeated call finds it empty and does
// nothing.
void LiveTVModalViewController::stopTimer() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

} // namespace orvo
