/*
 * Turns one contestant's record into a leaderboard row. setContestant stores the record and writes
 * the three labels, while layoutSubviews places them in columns, the name taking the width left
 * between rank and score. Neither needs the other to have run first.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentLeaderCollectionViewCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include <string>
#include <utility>

namespace orvo {

namespace {

platform::UIFont leaderFont(const char* name, double size) {
    // A font that cannot be found by name is replaced by the system font of the same size.
    return platform::UIFont::named(name, size).value_or(platform::UIFont::systemFont(size));
}

std::shared_ptr<platform::UILabel> leaderLabel(platform::UIFont font, const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(font);
    label->setTextColor(platform::UIColor::white());
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

TalentLeaderCollectionViewCell::TalentLeaderCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), containerView(std::make_shared<platform::UIView>()),
      nameLabel(leaderLabel(leaderFont("OpenSans-SemiBold", 12), "leader.name")),
      scoreLabel(leaderLabel(leaderFont("OpenSans-Bold", 16), "leader.score")),
      rankLabel(leaderLabel(leaderFont("OpenSans-Bold", 18), "leader.rank")) {
    const double grey = 143.0 / 255;
    containerView->setBackgroundColor(platform::UIColor(grey, grey, grey, 1));
    scoreLabel->setTextAlignment(platform::NSTextAlignment::right);
    contentView()->addSubview(containerView);
    // The labels sit inside the panel, so their frames are in its coordinates and they move with
    // it.
    containerView->addSubview(rankLabel);
    containerView->addSubview(nameLabel);
    containerView->addSubview(scoreLabel);
}

platform::NSAttributedString TalentLeaderCollectionViewCell::rankText(std::int64_t rank) {
    // Rank 12 gives "ke-12", cut into "ke" and "-12". Both cuts below count on a prefix of two
    // characters before the dash.
    const std::string text = "ke-" + std::to_string(rank);
    platform::TextAttributes large;
    large.font = leaderFont("OpenSans-SemiBold", 16);
    platform::TextAttributes raised;
    raised.font = leaderFont("OpenSans-SemiBold", 10);
    raised.baselineOffset = 5;
    platform::NSAttributedString shown(text.substr(0, 2), large);
    shown.append(platform::NSAttributedString(text.substr(2), raised));
    return shown;
}

void TalentLeaderCollectionViewCell::setContestant(std::optional<TalentLeaderEntityModel> row) {
    contestant_ = std::move(row);
    // With none, the stored record is already cleared, but the labels keep the texts of the last
    // contestant.
    if (!contestant_) {
        return;
    }
    // A missing name is written as empty text, so a reused row does not go on showing the former
    // one.
    nameLabel->setText(contestant_->contestant.name.value_or(""));
    scoreLabel->setText(std::to_string(contestant_->vote));
    rankLabel->setAttributedText(rankText(contestant_->rank));
}

void TalentLeaderCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // The last 2 points stay bare and part this row from the next: a 62 point row has a 60 point
    // panel.
    containerView->setFrame({0, 0, width, height - 2});
    rankLabel->setFrame({16, 0, 64, height - 2});
    // In a 320 point row the name runs from 88 to 208 and the score from 212 to 304, leaving 16 at
    // the right edge. The row must be wider than 200 points for the name to have any width.
    nameLabel->setFrame({88, 0, width - 88 - 112, height - 2});
    scoreLabel->setFrame({width - 108, 0, 92, height - 2});
}

} // namespace orvo
