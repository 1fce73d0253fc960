/*
 * Builds and lays out the cells for a user's competitions and tasks. Constructors create the
 * subviews once without frames, and layoutSubviews places them from the cell's current size. The
 * competition cell is filled by show and has its status colour reset by prepareForReuse; the two
 * work as a pair, because show leaves the colour alone for a standing it doesn't know. The task
 * cells expose their subviews for the caller to fill.
 */
#include "Classes/UGC/TalentUsersNew/UsersTalentNewCells.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

constexpr platform::UIColor kCellGrey = platform::UIColor::rgb255(200, 200, 200);

// Falls back to the system font of the same size when the named font isn't available. The parent
// holds the label as a subview, and the caller keeps a second reference for layout and text.
std::shared_ptr<platform::UILabel> profileCellLabel(platform::UIView& parent, const char* font, double size,
                                                    platform::UIColor color) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::named(font, size).value_or(platform::UIFont::systemFont(size)));
    label->setTextColor(color);
    parent.addSubview(label);
    return label;
}

// Subviews added later are drawn on top, so a box has to be created before the label that belongs
// on it.
std::shared_ptr<platform::UIView> boxBehind(platform::UIView& parent) {
    auto box = std::make_shared<platform::UIView>();
    box->setBackgroundColor(platform::UIColor::rgb255(45, 45, 45));
    box->layer()->setCornerRadius(6);
    parent.addSubview(box);
    return box;
}

std::string lowerCased(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

UsersNewCompetitionHeaderCollectionViewCell::UsersNewCompetitionHeaderCollectionViewCell() {
    auto& content = *contentView();
    titleLabel_ = profileCellLabel(content, "OpenSans-SemiBold", 13, kCellGrey);
    titleLabel_->setText("Competition");
    rankLabel_ = profileCellLabel(content, "OpenSans-SemiBold", 13, kCellGrey);
    rankLabel_->setText("Rank");
    votesLabel_ = profileCellLabel(content, "OpenSans-SemiBold", 13, kCellGrey);
    votesLabel_->setText("Votes");
    statusLabel_ = profileCellLabel(content, "OpenSans-SemiBold", 13, kCellGrey);
    statusLabel_->setText("Status");
}

void UsersNewCompetitionHeaderCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const double width = bounds().size.width;
    // The title takes 60 percent of the width and three equal columns share the rest. At 375
    // points each column is 50 wide, and they start at 225, 275 and 325.
    const double column = width * 0.4 / 3;
    titleLabel_->setFrame({15, 20, width * 0.6 - 15, 20});
    rankLabel_->setFrame({width * 0.6, 20, column, 20});
    votesLabel_->setFrame({width * 0.6 + column, 20, column, 20});
    statusLabel_->setFrame({width * 0.6 + 2 * column, 20, column, 20});
}

// Each box is directly followed by its label, which keeps the text in front. The title may wrap
// over several lines, while the other labels keep the default single line.
UsersTalentNewCompetitionCollectionViewCell::UsersTalentNewCompetitionCollectionViewCell() {
    auto& content = *contentView();
    competitionTitleLabel = profileCellLabel(content, "OpenSans-SemiBold", 16, platform::UIColor::white());
    competitionTitleLabel->setNumberOfLines(0);
    rankView = boxBehind(content);
    rankLabel = profileCellLabel(content, "OpenSans-SemiBold", 13, platform::UIColor::white());
    rankLabel->setTextAlignment(platform::NSTextAlignment::center);
    votesView = boxBehind(content);
    votesLabel = profileCellLabel(content, "OpenSans-SemiBold", 13, platform::UIColor::white());
    votesLabel->setTextAlignment(platform::NSTextAlignment::center);
    statusView = boxBehind(content);
    statusLabel = profileCellLabel(content, "OpenSans-SemiBold", 12, platform::UIColor::white());
    statusLabel->setTextAlignment(platform::NSTextAlignment::center);
}

std::optional<platform::UIColor>
UsersTalentNewCompetitionCollectionViewCell::statusColor(const std::string& status) {
    // Matching ignores case, so "Passed" and "PASSED" get the same green as "passed".
    const std::string lower = lowerCased(status);
    if (lower == "passed") {
        return platform::UIColor::rgb255(68, 186, 85);
    }
    if (lower == "joined") {
        return platform::UIColor::rgb255(190, 152, 59);
    }
    if (lower == "lose") {
        return palette::red;
    }
    return std::nullopt;
}

std::string UsersTalentNewCompetitionCollectionViewCell::statusText(const std::string& status) {
    std::string text = status;
    // The guard leaves an empty standing empty. Otherwise "joined" becomes "Joined", with the cast
    // keeping std::toupper defined for any byte.
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

void UsersTalentNewCompetitionCollectionViewCell::show(const UsersTalentNewCompetitionEntityModel& entry) {
    competitionTitleLabel->setText(entry.competition.title);
    rankLabel->setText(std::to_string(entry.rank));
    votesLabel->setText(std::to_string(entry.vote));
    statusLabel->setText(statusText(entry.status));
    // For an unlisted standing the label keeps its present colour, which is the white from the
    // constructor or from prepareForReuse.
    if (const auto color = statusColor(entry.status)) {
        statusLabel->setTextColor(*color);
    }
}

void UsersTalentNewCompetitionCollectionViewCell::prepareForReuse() {
    // Without this reset, a cell that last showed "lose" would display an unlisted standing in
    // red.
    statusLabel->setTextColor(platform::UIColor::white());
}

void UsersTalentNewCompetitionCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // At 350 points wide, left is 215 and each column 45. With 2 points of space on either side,
    // the boxes are 41 wide and start at 217, 262 and 307.
    const double left = size.width * 0.6 + 5;
    const double column = (size.width - left) / 3;
    competitionTitleLabel->setFrame({10, 10, size.width * 0.6 - 10, size.height - 20});
    // Half the height less 16 centres the 32-point box vertically. Box and label share one frame,
    // so the centred text sits in the middle of the box.
    const platform::CGRect rank{left + 2, size.height / 2 - 16, column - 4, 32};
    rankView->setFrame(rank);
    rankLabel->setFrame(rank);
    const platform::CGRect votes{left + column + 2, rank.origin.y, column - 4, 32};
    votesView->setFrame(votes);
    votesLabel->setFrame(votes);
    const platform::CGRect standing{left + 2 * column + 2, rank.origin.y, column - 4, 32};
    statusView->setFrame(standing);
    statusLabel->setFrame(standing);
}

UsersTalentNewTaskHeaderCollectionViewCell::UsersTalentNewTaskHeaderCollectionViewCell() {
    auto& content = *contentView();
    sectionTitleLabel = profileCellLabel(content, "OpenSans-SemiBold", 14, platform::UIColor::white());
    sectionTitleLabel->setNumberOfLines(0);
    arrowView = std::make_shared<platform::UIImageView>();
    arrowView->setImage(platform::UIImage::named("ic_arrow_down"));
    content.addSubview(arrowView);
    badgeImage = std::make_shared<platform::UIImageView>();
    badgeImage->setImage(platform::UIImage::named("ic_badge_ZAP"));
    badgeImage->setBackgroundColor(palette::red);
    // Half of the 10-point side set in layoutSubviews makes the mark round, and clipping cuts its
    // image to that circle.
    badgeImage->layer()->setCornerRadius(5);
    badgeImage->setClipsToBounds(true);
    content.addSubview(badgeImage);
    // Added last so that it lies over the title, arrow and mark and receives taps anywhere on the
    // heading.
    sectionBtn = std::make_shared<platform::UIButton>();
    content.addSubview(sectionBtn);
}

void UsersTalentNewTaskHeaderCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // The title ends 53 points from the right edge, 3 before the mark. The mark ends at 40 and the
    // arrow begins at 32, so the three don't overlap.
    sectionTitleLabel->setFrame({15, 10, size.width - 68, size.height - 20});
    badgeImage->setFrame({size.width - 50, size.height / 2 - 5, 10, 10});
    arrowView->setFrame({size.width - 32, size.height / 2 - 8, 16, 16});
    sectionBtn->setFrame({0, 0, size.width, size.height});
}

UsersTalentNewTaskCollectionViewCell::UsersTalentNewTaskCollectionViewCell() {
    taskLabel = profileCellLabel(*contentView(), "OpenSans-SemiBold", 14, kCellGrey);
    // Zero removes the line limit, so a long task wraps within the height the cell is given.
    taskLabel->setNumberOfLines(0);
}

void UsersTalentNewTaskCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // Insets of 15 points at the sides and 10 above and below: a 375 by 60 cell gives the text 345
    // by 40.
    taskLabel->setFrame({15, 10, size.width - 30, size.height - 20});
}

} // namespace orvo
