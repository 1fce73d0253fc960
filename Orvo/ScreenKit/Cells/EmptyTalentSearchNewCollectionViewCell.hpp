#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

namespace orvo {

// A list's message in place of its rows: a title line over a detail line (the search's greeting,
// "Results Not Found", "Ooops, something went wrong" over a failure, "No Videos"...).
class EmptyTalentSearchNewCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "EmptyTalentSearchNewCollectionViewCell";

    explicit EmptyTalentSearchNewCollectionViewCell(const platform::CGRect& frame = {});

    void showMessage(const std::string& title, const std::string& detail);
    void layoutSubviews() override;

    std::shared_ptr<platform::UILabel> topLabel;
    std::shared_ptr<platform::UILabel> botLabel;
};

} // namespace orvo
