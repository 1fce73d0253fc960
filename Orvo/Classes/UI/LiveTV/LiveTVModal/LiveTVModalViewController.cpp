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

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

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
    const std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

constexpr UIColor kRed = palette::red;

} // namespace

LiveTVModalViewController::LiveTVModalViewController()
    : platform::UIViewController("LiveTVModalViewController") {
    registerPlainScreenNib(nibName());
    maximumContainerHeight = platform::UIScreen::main().bounds().size.height - 64;
}

LiveTVModalViewController::~LiveTVModalViewController() {
    stopTimer();
}

void LiveTVModalViewController::buildViews() {
    auto* root = view().get();
    root->setBackgroundColor(UIColor::clear());
    const auto bounds = root->bounds();
    const double width = bounds.size.width;

    dimmedView = std::make_shared<platform::UIView>(bounds);
    dimmedView->setBackgroundColor(UIColor::black());
    dimmedView->setAlpha(maxDimmedAlpha);
    dimmedView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    dimmedView->setAccessibilityIdentifier("liveModal.dimmed");
    root->addSubview(dimmedView);

    containerView = std::make_shared<platform::UIView>(CGRect{0, bounds.size.height, width, defaultHeight});
    containerView->setBackgroundColor(palette::nearBlack);
    containerView->layer()->setCornerRadius(8);
    containerView->setClipsToBounds(true);
    containerView->setAccessibilityIdentifier("liveModal.card");
    containerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(containerView);
    containerViewHeightConstraint = containerView->heightAnchor().constraint(defaultHeight);
    containerViewBottomConstraint =
        containerView->bottomAnchor().constraint(root->safeAreaLayoutGuide().bottomAnchor(), defaultHeight);
    platform::NSLayoutConstraint::activate(
        {containerView->leadingAnchor().constraint(root->leadingAnchor()),
         containerView->trailingAnchor().constraint(root->trailingAnchor()), containerViewHeightConstraint,
         containerViewBottomConstraint});

    auto handle = std::make_shared<platform::UIView>(CGRect{(width - 70) / 2, 1, 70, 3});
    handle->setBackgroundColor(UIColor::white());
    handle->layer()->setCornerRadius(2);
    handle->setAutoresizingMask(platform::flexibleLeftMargin | platform::flexibleRightMargin);
    containerView->addSubview(handle);

    imageView = std::make_shared<platform::UIImageView>(CGRect{16, 32, width - 32, 190});
    imageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setBackgroundColor(ColorController::hexStringToUIColor("2B2B2B"));
    imageView->setAutoresizingMask(platform::flexibleWidth);
    imageView->setImage(platform::UIImage::named("placeholder_landscape"));
    containerView->addSubview(imageView);
    titleLabel = cardLabel(CGRect{16, 230, width - 32, 20}, "OpenSans-Bold", 14, true, UIColor::white());
    titleLabel->setAccessibilityIdentifier("liveModal.title");
    containerView->addSubview(titleLabel);
    dateLabel = cardLabel(CGRect{16, 254, width - 32, 20}, "OpenSans-Regular", 14, false, UIColor::white());
    dateLabel->setAccessibilityIdentifier("liveModal.date");
    containerView->addSubview(dateLabel);

    liveView = std::make_shared<platform::UIView>(CGRect{16, 282, 160, 24});
    liveView->setBackgroundColor(UIColor::white());
    liveView->layer()->setCornerRadius(8);
    containerView->addSubview(liveView);
    liveLabel = cardLabel(CGRect{8, 4, 90, 16}, "OpenSans-Regular", 12, false,
                          ColorController::hexStringToUIColor("6D7278"));
    liveLabel->setAutoresizingMask(0);
    liveLabel->setText("Live in");
    liveLabel->setAccessibilityIdentifier("liveModal.live");
    liveView->addSubview(liveLabel);
    hourLabel = cardLabel(CGRect{56, 4, 96, 16}, "OpenSans-Bold", 12, true, kRed);
    hourLabel->setAutoresizingMask(0);
    hourLabel->setTextAlignment(platform::NSTextAlignment::right);
    hourLabel->setText("3h:5m:20s");
    hourLabel->setAccessibilityIdentifier("liveModal.hour");
    liveView->addSubview(hourLabel);

    const auto grey = palette::borderGrey;
    auto notStarted =
        cardLabel(CGRect{16, defaultHeight - 44, width - 32, 16}, "OpenSans-Regular", 12, false, grey);
    notStarted->setTextAlignment(platform::NSTextAlignment::right);
    notStarted->setText("This program hasn't started yet.");
    containerView->addSubview(notStarted);
    auto comeBack =
        cardLabel(CGRect{16, defaultHeight - 26, width - 32, 16}, "OpenSans-Regular", 12, false, grey);
    comeBack->setTextAlignment(platform::NSTextAlignment::right);
    comeBack->setText("Please comeback later.");
    containerView->addSubview(comeBack);
}

void LiveTVModalViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildViews();
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    tap->addTarget(this, &LiveTVModalViewController::closeByTap);
    dimmedView->setUserInteractionEnabled(true);
    dimmedView->addGestureRecognizer(tap);
    fillCard();
    auto pan = std::make_shared<platform::UIPanGestureRecognizer>();
    pan->addTarget(this, &LiveTVModalViewController::handlePanGesture);
    view()->addGestureRecognizer(pan);
}

void LiveTVModalViewController::fillCard() {
    const auto placeholder = platform::UIImage::named("placeholder_landscape");
    imageView->layer()->setCornerRadius(8);
    if (!data) {
        dateLabel->setText("-");
        hourLabel->setText("-");
        return;
    }
    if (!data->portraitImage.empty()) {
        const std::string address =
            platform::UIApplication::shared().canOpenURL(data->portraitImage)
                ? data->portraitImage
                : (meta ? meta->image_path().value_or("") : std::string()) + "500" + data->portraitImage;
        kits::imagecache::setImage(*imageView, address, placeholder);
    }
    titleLabel->setText(data->title);
    dateLabel->setText(data->todayDate.empty() || data->start.empty()
                           ? "-"
                           : formatScheduleDate(data->todayDate, true) + " - " + data->start + " WIB");
    if (data->isLive) {
        hourLabel->setText("-");
        liveLabel->setText("PLAYING NOW");
        liveLabel->setTextColor(kRed);
        stopTimer();
        return;
    }
    liveLabel->setText("Live in");
    liveLabel->setTextColor(ColorController::hexStringToUIColor(""));
    if (data->countdown == 0) {
        stopTimer();
        hourLabel->setText("-");
        return;
    }
    eventDate = data->todayDate;
    eventTime = data->start;
    if (eventDate.empty() || eventTime.empty()) {
        hourLabel->setText("-");
        return;
    }
    platform::WeakRef<LiveTVModalViewController> self(this);
    timer = platform::RunLoop::main().scheduleTimer(0.1, true, [self](platform::Timer&) {
        if (self) {
            self->updateTime();
        }
    });
}

void LiveTVModalViewController::updateTime() {
    platform::DateFormatter formatter("yyyy-M-d H:m");
    formatter.setLocale(platform::Locale("en_US_POSIX"));
    const auto start = formatter.date(eventDate + " " + eventTime);
    if (!start) {
        hourLabel->setText("-");
        stopTimer();
        return;
    }
    const auto nowDate = platform::Date{std::floor(platform::Date::now().timeIntervalSince1970)};
    if (!(nowDate < *start)) {
        hourLabel->setText("00h:00m:00s");
        stopTimer();
        return;
    }
    using platform::CalendarUnit;
    const auto parts = platform::Calendar::current().difference(
        {CalendarUnit::day, CalendarUnit::hour, CalendarUnit::minute, CalendarUnit::second}, nowDate, *start);
    const int days = parts.day.value_or(0);
    if (days < 1) {
        hourLabel->setText(twoDigits(parts.hour.value_or(0)) + "h:" + twoDigits(parts.minute.value_or(0)) +
                           "m:" + twoDigits(parts.second.value_or(0)) + "s");
    } else {
        hourLabel->setText(std::to_string(days) + " Days");
    }
}

void LiveTVModalViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    dimmedView->setAlpha(0);
    platform::WeakRef<LiveTVModalViewController> self(this);
    platform::UIView::animate(0.4, [self] {
        if (self) {
            self->dimmedView->setAlpha(self->maxDimmedAlpha);
        }
    });
    platform::UIView::animate(0.3, [self] {
        if (self) {
            self->containerViewBottomConstraint->setConstant(0);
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
    dimmedView->setAlpha(maxDimmedAlpha);
    platform::WeakRef<LiveTVModalViewController> self(this);
    platform::UIView::animate(
        0.4,
        [self] {
            if (self) {
                self->dimmedView->setAlpha(0);
            }
        },
        [self](bool) {
            if (self) {
                self->dismiss(false);
            }
        });
    platform::UIView::animate(0.3, [self] {
        if (self) {
            self->containerViewBottomConstraint->setConstant(self->defaultHeight);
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
    handlePan(gesture.state(), pan->translation(view().get()).y);
}

void LiveTVModalViewController::handlePan(platform::UIGestureRecognizer::State state, double translationY) {
    using State = platform::UIGestureRecognizer::State;
    const double newHeight = currentContainerHeight - translationY;
    const bool draggingDown = translationY > 0;
    std::printf("Pan gesture y offset: %g\n", translationY);
    std::printf("Dragging direction: %s\n", draggingDown ? "going down" : "going up");
    if (state == State::changed) {
        if (newHeight < maximumContainerHeight && draggingDown) {
            containerViewHeightConstraint->setConstant(newHeight);
            view()->layoutIfNeeded();
        }
    } else if (state == State::ended) {
        if (newHeight < dismissibleHeight) {
            handleCloseAction();
        } else if (newHeight < defaultHeight || (newHeight < maximumContainerHeight && draggingDown)) {
            animateContainerHeight(defaultHeight);
        }
    }
}

void LiveTVModalViewController::animateContainerHeight(double height) {
    platform::WeakRef<LiveTVModalViewController> self(this);
    platform::UIView::animate(0.4, [self, height] {
        if (self) {
            self->containerViewHeightConstraint->setConstant(height);
            self->view()->layoutIfNeeded();
        }
    });
    currentContainerHeight = height;
}

void LiveTVModalViewController::stopTimer() {
    if (timer) {
        timer->invalidate();
        timer.reset();
    }
}

} // namespace orvo
