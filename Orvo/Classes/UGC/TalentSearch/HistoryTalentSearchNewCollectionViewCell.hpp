#pragma once

#include "Classes/UGC/TalentSearch/Model/SearchHistoryEntry.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// One past search with its delete button.
class HistoryTalentSearchNewCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "HistoryTalentSearchNewCollectionViewCell";

    explicit HistoryTalentSearchNewCollectionViewCell(const platform::CGRect& frame = {});

    // The entry's title; the delete button's tag is the row, for the screen's delete action.
    void showEntry(const SearchHistoryEntry& entry, int row);
    void layoutSubviews() override;

    std::shared_ptr<platform::UILabel> historyLabel;
    std::shared_ptr<platform::UIButton> deleteBtn;
};

} // namespace orvo
