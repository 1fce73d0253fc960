#pragma once

#include "Classes/UGC/TalentCompetitionDetail/Model/TalentLeaderEntityModel.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace orvo {

// One leaderboard row on its grey panel: the rank ("ke" large, "-N" small and raised), the
// contestant's name and the votes.
class TalentLeaderCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "TalentLeaderCollectionViewCell";
    static constexpr double rowHeight = 62;

    explicit TalentLeaderCollectionViewCell(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> scoreLabel;
    std::shared_ptr<platform::UILabel> rankLabel;

    const std::optional<TalentLeaderEntityModel>& contestant() const { return contestant_; }
    // Fills the labels; none changes nothing.
    void setContestant(std::optional<TalentLeaderEntityModel> row);
    void layoutSubviews() override;

    // "ke-N": the whole text 16 points, from the third character on 10 points raised by 5.
    static platform::NSAttributedString rankText(std::int64_t rank);

private:
    std::optional<TalentLeaderEntityModel> contestant_;
};

} // namespace orvo
