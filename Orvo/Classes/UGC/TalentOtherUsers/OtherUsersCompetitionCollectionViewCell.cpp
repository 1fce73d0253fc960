/*
 * Builds the two cells of the competitions list, a fixed heading and a title row. Each constructor
 * lays out one label from the frame it is given and adds it to the content view; autoresizing then
 * follows later size changes. The heading's text is set once here, while the row's label is a
 * public member whose text is filled in from outside.
 */
#include "Classes/UGC/TalentOtherUsers/OtherUsersCompetitionCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

OtherUsersCompetitionHeaderCollectionViewCell::OtherUsersCompetitionHeaderCollectionViewCell(
    const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame) {
    // A margin of 15 on each side: a 320-wide cell gets a 290-wide label starting at x = 15.
    auto label = std::make_shared<platform::UILabel>(
        platform::CGRect{15, 0, frame.size.width - 30, frame.size.height});
    label->setAccessibilityIdentifier("competitions.header");
    label->setText("Competitions joined");
    label->setTextColor(platform::UIColor(0.75, 0.75, 0.75, 1));
    label->setFont(
        platform::UIFont::named("OpenSans-Regular", 13).value_or(platform::UIFont::systemFont(13)));
    label->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    contentView()->addSubview(label);
}

OtherUsersCompetitionCollectionViewCell::OtherUsersCompetitionCollectionViewCell(
    const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), competitionTitleLabel(std::make_shared<platform::UILabel>()) {
    competitionTitleLabel->setAccessibilityIdentifier("competitions.title");
    // Margins of 10 at the sides and 5 above and below: a 320 by 50 cell leaves 300 by 40 for the
    // title.
    competitionTitleLabel->setFrame({10, 5, frame.size.width - 20, frame.size.height - 10});
    competitionTitleLabel->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    // Zero lifts UILabel's line limit; with the default of one line a long title would be cut.
    competitionTitleLabel->setNumberOfLines(0);
    competitionTitleLabel->setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
    competitionTitleLabel->setTextColor(platform::UIColor::white());
    competitionTitleLabel->setFont(platform::UIFont::named(kTitleFont, kTitleSize)
                                       .value_or(platform::UIFont::boldSystemFont(kTitleSize)));
    contentView()->addSubview(competitionTitleLabel);
}

} // namespace orvo
