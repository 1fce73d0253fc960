#pragma once

#include "Classes/UGC/TalentCompetition/Model/ComListType.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// The card's two buttons of a running competition.
class ComItemCollectionViewCellDelegate : public virtual platform::Object {
public:
    virtual ~ComItemCollectionViewCellDelegate() = default;
    virtual void joinTapped(std::int64_t competitionId) = 0;
    virtual void leaderboardTapped(std::int64_t competitionId) = 0;
};

// A competition card: image, title and date; a running competition may carry a leaderboard and a
// join button, a coming one says "COMING SOON", a past one "EXPIRED" with its date in red.
class ComItemCollectionViewCell : public platform::UIView {
public:
    explicit ComItemCollectionViewCell(platform::CGRect frame);

    // Styles the card for its group; set before `setCom`.
    void setComType(ComListType type);
    void setCom(const CompetitionTalentEntityModel& competition);

    std::optional<ComListType> comType;
    std::optional<CompetitionTalentEntityModel> com;
    platform::WeakRef<ComItemCollectionViewCellDelegate> delegate;

    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UIView> tintView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> infoLabel;
    std::shared_ptr<platform::UIButton> leaderboardView;
    std::shared_ptr<platform::UIButton> joinView;
};

} // namespace orvo
