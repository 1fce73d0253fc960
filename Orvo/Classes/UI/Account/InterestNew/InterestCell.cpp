/*
 * Builds the genre cell's button and colours it for the chosen and unchosen states. Both
 * constructors create the button, so it exists before anything paints it. Painting reads the
 * border width and radius kept on the button.
 */
#include "Classes/UI/Account/InterestNew/InterestCell.hpp"

#include "Classes/CustomView/CustomButton.hpp"
#include "Extension/ColorController.hpp"

namespace orvo {

InterestCell::InterestCell() : platform::UICollectionViewCell(platform::CGRect{0, 0, 160, 44}) {
    buildButton();
}

InterestCell::InterestCell(const platform::NSCoder& coder) : platform::UICollectionViewCell(coder) {
    buildButton();
    // Only a decoded cell starts with a definite false; the other constructor leaves the mark
    // unset, so readers need a default.
    isSelect = false;
}

void InterestCell::buildButton() {
    btnInterest = std::make_shared<CustomButton>(platform::CGRect{4, 2, 152, 40});
    btnInterest->setUserInteractionEnabled(false);
    btnInterest->setAccessibilityIdentifier("interest.genre");
    btnInterest->borderW = 1;
    // Half the button's height of 40, which makes its ends round.
    btnInterest->cornerR = 20;
    contentView()->addSubview(btnInterest);
}

// Only paints: `isSelect` is not changed, so the caller has to set it.
void InterestCell::showChosen(bool chosen) {
    const auto border = ColorController::hexStringToUIColor(chosen ? "7ED321" : "8f8f8f");
    btnInterest->setTitleColor(ColorController::hexStringToUIColor(chosen ? "7ED321" : "FFFFFF"));
    btnInterest->configureBorder(border.cgColor(), btnInterest->borderW, btnInterest->cornerR);
}

} // namespace orvo
