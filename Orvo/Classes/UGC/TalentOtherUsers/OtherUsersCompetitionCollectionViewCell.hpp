#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// The heading over a creator's competitions.
class OtherUsersCompetitionHeaderCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "OtherUsersCompetitionHeaderCollectionViewCell";

    explicit OtherUsersCompetitionHeaderCollectionViewCell(const platform::CGRect& frame = {});
};

// One competition a creator took part in: its title, wrapped over as many lines as it needs.
class OtherUsersCompetitionCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "OtherUsersCompetitionCollectionViewCell";
    // The title's font and its margins inside the row.
    static constexpr const char* kTitleFont = "OpenSans-SemiBold";
    static constexpr double kTitleSize = 14;

    explicit OtherUsersCompetitionCollectionViewCell(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UILabel> competitionTitleLabel;
};

} // namespace orvo
