#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/ProgramDetail/Rate/RatePresenter.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"

#include <cstdio>
#include <string>

namespace orvo {

namespace {

constexpr double kCardHeight = 196;

std::shared_ptr<platform::UIButton> makeChoice(const char* title, const char* identifier,
                                               const platform::CGRect& frame) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setBackgroundColor(platform::UIColor::white(1, 0.12));
    button->setFrame(frame);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace

RateViewController::RateViewController() : platform::UIViewController("RateViewController") {
    registerPlainScreenNib(nibName());
}

void RateViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    platform::UIDevice::current().setOrientation(platform::UIDeviceOrientation::portrait);
    buildViews();
}

void RateViewController::buildViews() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::rgba(0, 0, 0, 0.6));
    const auto bounds = root.bounds();
    const double width = bounds.size.width;
    auto card = std::make_shared<platform::UIView>(
        platform::CGRect{0, bounds.size.height - kCardHeight, width, kCardHeight});
    card->setBackgroundColor(palette::darkGrey);
    card->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                              platform::UIViewAutoresizing::flexibleTopMargin);
    card->setAccessibilityIdentifier("rate.card");
    root.addSubview(card);

    auto title = std::make_shared<platform::UILabel>();
    title->setText("Rate this video");
    title->setTextColor(platform::UIColor::white());
    title->setFont(platform::UIFont::boldSystemFont(17));
    title->setFrame({16, 20, width - 72, 24});
    card->addSubview(title);

    closeButton = makeChoice("Close", "rate.close", {width - 88, 16, 72, 32});
    closeButton->setBackgroundColor(platform::UIColor::clear());
    closeButton->addTarget(this, &RateViewController::closeButtonAction,
                           platform::UIControlEvents::touchUpInside);
    const double half = (width - 48) / 2;
    likeButton = makeChoice("Like", "rate.like", {16, 72, half, 48});
    likeButton->addTarget(this, &RateViewController::likeAction, platform::UIControlEvents::touchUpInside);
    dislikeButton = makeChoice("Dislike", "rate.dislike", {32 + half, 72, half, 48});
    dislikeButton->addTarget(this, &RateViewController::dislikeAction,
                             platform::UIControlEvents::touchUpInside);
    for (const auto& button : {closeButton, likeButton, dislikeButton}) {
        card->addSubview(button);
    }
}

void RateViewController::likeAction() {
    send(kRateLike);
}

void RateViewController::dislikeAction() {
    send(kRateDislike);
}

// Closes without sending anything: the stored rating and the opener stay as they were.
void RateViewController::closeButtonAction() {
    if (presenter) {
        presenter->close();
    }
}

void RateViewController::send(const std::string& status) {
    logTap(status);
    if (presenter) {
        presenter->rateTapped(status);
    }
}

// The event of the context the programme was reached from. "program_id" carries the id of the
// programme's type, not the programme's own id.
void RateViewController::logTap(const std::string& status) const {
    const auto& opened = presenter->state();
    const auto* programme = opened.programme ? &*opened.programme : nullptr;
    const std::string name = programme && programme->title ? *programme->title : "N/A";
    const std::string typeId =
        programme && programme->programTypeId ? std::to_string(*programme->programTypeId) : "0";
    const std::string typeName =
        programme && programme->programTypeName ? *programme->programTypeName : "N/A";
    auto& analytics = AnalyticManager::shared();
    switch (opened.typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramRateClicked(typeId, name, typeName, status);
        return;
    case TypeAnalytic::library:
        analytics.logLibraryProgramRateClicked(name, typeId, typeName, status);
        return;
    case TypeAnalytic::home:
        if (programme) {
            analytics.logHomepageProgramRateClicked(status, name, typeId, typeName, "N/A");
        }
        return;
    default:
        std::puts("default");
        return;
    }
}

void RateViewController::showFailure(const std::string& message) {
    showToast(*this, message);
}

} // namespace orvo
