#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"

#include <memory>
#include <optional>

namespace orvo {

class CustomButton;

// A genre of the interest grid: a bordered button with the genre's name that takes no touches, so
// a tap selects the cell.
class InterestCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "InterestCell";

    InterestCell();
    explicit InterestCell(const platform::NSCoder& coder);

    std::shared_ptr<CustomButton> btnInterest;
    std::optional<bool> isSelect;

    // Green title and border when chosen; grey border and white title otherwise.
    void showChosen(bool chosen);

private:
    void buildButton();
};

} // namespace orvo
