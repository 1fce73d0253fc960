#pragma once

#include "Classes/UGC/TalentUsersNew/Model/UsersTalentNewCompetitionEntityModel.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The heading row of the competitions list: the column titles.
class UsersNewCompetitionHeaderCollectionViewCell : public platform::UICollectionViewCell {
public:
    UsersNewCompetitionHeaderCollectionViewCell();

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> titleLabel_, rankLabel_, votesLabel_, statusLabel_;
};

// One competition the user entered: title, rank, votes and standing.
class UsersTalentNewCompetitionCollectionViewCell : public platform::UICollectionViewCell {
public:
    UsersTalentNewCompetitionCollectionViewCell();

    // The standing's text colour by its lower-cased form: "passed" green, "joined" gold, "lose"
    // red; none for any other standing (the label keeps its colour).
    static std::optional<platform::UIColor> statusColor(const std::string& status);
    // The standing with its first character capitalised, the rest as sent.
    static std::string statusText(const std::string& status);

    void show(const UsersTalentNewCompetitionEntityModel& entry);

    std::shared_ptr<platform::UILabel> competitionTitleLabel;
    std::shared_ptr<platform::UIView> rankView;
    std::shared_ptr<platform::UILabel> rankLabel;
    std::shared_ptr<platform::UIView> votesView;
    std::shared_ptr<platform::UILabel> votesLabel;
    std::shared_ptr<platform::UIView> statusView;
    std::shared_ptr<platform::UILabel> statusLabel;

    void prepareForReuse() override;
    void layoutSubviews() override;
};

// The heading of one task section: title, the open or closed arrow, the new-task mark, and a
// button over all of it.
class UsersTalentNewTaskHeaderCollectionViewCell : public platform::UICollectionViewCell {
public:
    UsersTalentNewTaskHeaderCollectionViewCell();

    std::shared_ptr<platform::UILabel> sectionTitleLabel;
    std::shared_ptr<platform::UIImageView> arrowView;
    std::shared_ptr<platform::UIButton> sectionBtn;
    std::shared_ptr<platform::UIImageView> badgeImage;

    void layoutSubviews() override;
};

// One line of a task section.
class UsersTalentNewTaskCollectionViewCell : public platform::UICollectionViewCell {
public:
    UsersTalentNewTaskCollectionViewCell();

    std::shared_ptr<platform::UILabel> taskLabel;

    void layoutSubviews() override;
};

} // namespace orvo
