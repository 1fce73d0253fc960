#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"

#include "App/Base/PlainScreenNib.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/ScheduleDate.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr double kDefaultHeight = 350;

std::shared_ptr<platform::UILabel> cardLabel(CGRect frame, double size, bool bold, UIColor colour) {
    auto label = std::make_shared<platform::UILabel>(frame);
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    label->setTextColor(colour);
    label->setAutoresizingMask(platform::flexibleWidth);
    return label;
}

} // namespace

LiveTVModalViewController::LiveTVModalViewController()
    : platform::UIViewController("LiveTVModalViewController") {
    registerPlainScreenNib(nibName());
}

void LiveTVModalViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto* root = view().get();
    root->setBackgroundColor(UIColor::clear());
    const auto bounds = root->bounds();
    const double width = bounds.size.width;

    auto dimmed = std::make_shared<platform::UIView>(bounds);
    dimmed->setBackgroundColor(UIColor::black());
    dimmed->setAlpha(0.6);
    dimmed->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    dimmed->setAccessibilityIdentifier("liveModal.dimmed");
    platform::WeakRef<LiveTVModalViewController> self(this);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    tap->addAction([self](platform::UIGestureRecognizer&) {
        if (self) {
            self->handleCloseAction();
        }
    });
    dimmed->setUserInteractionEnabled(true);
    dimmed->addGestureRecognizer(tap);
    root->addSubview(dimmed);

    auto card = std::make_shared<platform::UIView>(
        CGRect{0, bounds.size.height - kDefaultHeight, width, kDefaultHeight});
    card->setBackgroundColor(ColorController::hexStringToUIColor("1A1A1A"));
    card->layer()->setCornerRadius(8);
    card->setClipsToBounds(true);
    card->setAutoresizingMask(platform::flexibleWidth | platform::flexibleTopMargin);
    card->setAccessibilityIdentifier("liveModal.card");
    root->addSubview(card);

    auto handle = std::make_shared<platform::UIView>(CGRect{(width - 70) / 2, 1, 70, 3});
    handle->setBackgroundColor(UIColor::white());
    handle->layer()->setCornerRadius(2);
    card->addSubview(handle);

    auto picture = std::make_shared<platform::UIImageView>(CGRect{16, 32, width - 32, 190});
    picture->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    picture->layer()->setCornerRadius(8);
    picture->setClipsToBounds(true);
    picture->setAutoresizingMask(platform::flexibleWidth);
    card->addSubview(picture);
    auto title = cardLabel(CGRect{16, 230, width - 32, 20}, 14, true, UIColor::white());
    card->addSubview(title);
    auto date = cardLabel(CGRect{16, 254, width - 32, 20}, 14, false, UIColor::white());
    card->addSubview(date);
    auto notStarted =
        cardLabel(CGRect{16, 300, width - 32, 16}, 12, false, ColorController::hexStringToUIColor("8F8F8F"));
    notStarted->setText("This program hasn't started yet.");
    card->addSubview(notStarted);
    auto comeBack =
        cardLabel(CGRect{16, 318, width - 32, 16}, 12, false, ColorController::hexStringToUIColor("8F8F8F"));
    comeBack->setText("Please comeback later.");
    card->addSubview(comeBack);

    const auto placeholder = platform::UIImage::named("placeholder_landscape");
    picture->setImage(placeholder);
    if (!data) {
        date->setText("-");
        return;
    }
    if (!data->portraitImage.empty()) {
        const std::string address =
            platform::UIApplication::shared().canOpenURL(data->portraitImage)
                ? data->portraitImage
                : (meta ? meta->image_path().value_or("") : std::string()) + "500" + data->portraitImage;
        kits::imagecache::setImage(*picture, address, placeholder);
    }
    title->setText(data->title);
    date->setText(data->todayDate.empty() || data->start.empty()
                      ? "-"
                      : formatScheduleDate(data->todayDate, true) + " - " + data->start + " WIB");
}

void LiveTVModalViewController::handleCloseAction() {
    dismiss(false);
}

} // namespace orvo
