/*
 * Lays out one competition card and fills it in two steps. `setComType` picks the look of the
 * group, and `setCom` then writes the title, image and date, reading the stored group to choose
 * which date to show and whether the buttons stay. The order matters: with no group set, `setCom`
 * shows the end date and leaves the buttons alone. Button taps go to the delegate with the stored
 * competition's id.
 */
#include "Classes/UGC/TalentCompetition/ComItemCollectionViewCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <string>

namespace orvo {

namespace {

constexpr double kCardTextHeight = 18;

platform::UIColor expiredRed() {
    return palette::red;
}

// The current month's abbreviation ("Dec"), to tell a start date of this month from a later one.
std::string currentMonthAbbreviation() {
    platform::DateFormatter formatter("MMM");
    // English whatever the device language, since the abbreviation is searched for inside the
    // start date's text.
    formatter.setLocale(platform::Locale("EN"));
    return formatter.string(platform::Date::now());
}

std::shared_ptr<platform::UIButton> cardButton(const std::string& title, const std::string& identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->setBackgroundColor(expiredRed());
    button->titleLabel()->setFont(platform::UIFont::boldSystemFont(11));
    return button;
}

} // namespace

ComItemCollectionViewCell::ComItemCollectionViewCell(platform::CGRect frame)
    : platform::UIView(frame), imageView(std::make_shared<platform::UIImageView>()),
      tintView(std::make_shared<platform::UIView>()), titleLabel(std::make_shared<platform::UILabel>()),
      timeLabel(std::make_shared<platform::UILabel>()), infoLabel(std::make_shared<platform::UILabel>()),
      leaderboardView(cardButton("Leaderboard", "competition.card.leaderboard")),
      joinView(cardButton("Join", "competition.card.join")) {
    const double width = frame.size.width;
    // Leaves two text lines and 8 points of gaps under the image: a card 154 high gets 154 - 36 -
    // 8 = 110 for it, the title runs from 114 to 132 and the date from 132 to 150.
    const double imageHeight = frame.size.height - 2 * kCardTextHeight - 8;
    imageView->setFrame({0, 0, width, imageHeight});
    imageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    tintView->setFrame({0, 0, width, imageHeight});
    tintView->setBackgroundColor(platform::UIColor(0, 0, 0, 0.55));
    infoLabel->setFrame({0, imageHeight / 2 - 10, width, 20});
    infoLabel->setTextAlignment(platform::NSTextAlignment::center);
    infoLabel->setTextColor(platform::UIColor::white());
    infoLabel->setFont(platform::UIFont::boldSystemFont(13));
    titleLabel->setFrame({4, imageHeight + 4, width - 8, kCardTextHeight});
    titleLabel->setTextColor(platform::UIColor::white());
    titleLabel->setFont(
        platform::UIFont::named("OpenSans-Bold", 13).value_or(platform::UIFont::boldSystemFont(13)));
    timeLabel->setFrame({4, imageHeight + 4 + kCardTextHeight, width - 8, kCardTextHeight});
    timeLabel->setFont(
        platform::UIFont::named("OpenSans-Regular", 11).value_or(platform::UIFont::systemFont(11)));
    // Three gaps of 4 points share the row with two equal buttons: at a width of 200 each is 94
    // wide, spanning 4 to 98 and 102 to 196.
    const double buttonWidth = (width - 12) / 2;
    leaderboardView->setFrame({4, imageHeight - 28, buttonWidth, 24});
    joinView->setFrame({8 + buttonWidth, imageHeight - 28, buttonWidth, 24});
    // Both actions look up `com` when tapped, so they send the id of the competition last set, and
    // nothing before the first `setCom`.
    platform::WeakRef<ComItemCollectionViewCell> self = this;
    joinView->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        auto* cell = self.get();
        if (cell && cell->com && cell->delegate)
            cell->delegate->joinTapped(cell->com->id);
    });
    leaderboardView->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        auto* cell = self.get();
        if (cell && cell->com && cell->delegate)
            cell->delegate->leaderboardTapped(cell->com->id);
    });
    // Added back to front: the tint must lie over the image but under the text and buttons, or it
    // would darken them as well.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             imageView, tintView, infoLabel, titleLabel, timeLabel, leaderboardView, joinView}) {
        addSubview(part);
    }
}

void ComItemCollectionViewCell::setComType(ComListType type) {
    comType = type;
    // A running group starts with both buttons shown; `setCom` then hides those the competition
    // lacks.
    const bool running = type == ComListType::now;
    tintView->setHidden(running);
    infoLabel->setHidden(running);
    leaderboardView->setHidden(!running);
    joinView->setHidden(!running);
    timeLabel->setTextColor(type == ComListType::expired ? expiredRed() : platform::UIColor::white());
    if (type == ComListType::soon)
        infoLabel->setText("COMING SOON");
    if (type == ComListType::expired)
        infoLabel->setText("EXPIRED");
}

void ComItemCollectionViewCell::setCom(const CompetitionTalentEntityModel& competition) {
    com = competition;
    titleLabel->setText(competition.title);
    kits::imagecache::setImage(*imageView, competition.thumbnail,
                               platform::UIImage::named("placeholder_landscape"));
    std::optional<std::string> time = competition.endDateText();
    if (comType == ComListType::soon) {
        // A coming competition shows its start day only when that text contains this month's
        // abbreviation: in December a text with "Dec" is shown whole, while one with "Jan", or no
        // start day at all, falls back to the month text.
        const auto day = competition.startDateText();
        time = day && day->find(currentMonthAbbreviation()) != std::string::npos
                   ? day
                   : competition.startMonthText();
    }
    timeLabel->setText(time.value_or(""));
    if (comType == ComListType::now) {
        leaderboardView->setHidden(!competition.leaderboard);
        joinView->setHidden(!competition.join);
    }
}

} // namespace orvo
