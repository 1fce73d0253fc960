/*
 * Builds the code screen's views in code and registers the builder under the name
 * "VerifyViewController", which the view controller also gives its base class. When the builder
 * runs, it lays out the root view, fills the outlets and passes them to the owner through connect,
 * then returns the root. Positions are fixed from the top, while widths follow the main screen's
 * bounds.
 */
#include "Classes/UI/Account/Verify/VerifyNib.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIStackView.hpp"

#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

std::shared_ptr<platform::UITextField> codeField(int index) {
    auto field = std::make_shared<platform::UITextField>(CGRect{0, 0, 48, 48});
    field->setTextColor(UIColor::white());
    field->setFont(UIFont::boldSystemFont(24));
    field->setTextAlignment(platform::NSTextAlignment::center);
    field->setKeyboardType(platform::UIKeyboardType::numberPad);
    field->setBackgroundColor(palette::surfaceGrey);
    // The index counts from 1, so the identifiers run from "verify.code1" to "verify.code4".
    field->setAccessibilityIdentifier("verify.code" + std::to_string(index));
    return field;
}

std::vector<std::shared_ptr<platform::UIView>> makeVerifyViews(platform::Object* owner) {
    // With any other owner, or none, the cast gives null: the views are still built, but no
    // outlets are connected.
    auto* screen = dynamic_cast<VerifyViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);

    auto instruction = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::white(), 2),
                                     CGRect{24, 120, width - 48, 40}, "verify.instruction");
    std::vector<std::shared_ptr<platform::UIView>> fields;
    for (int index = 1; index <= 4; ++index) {
        fields.push_back(codeField(index));
    }
    auto stack = std::make_shared<platform::UIStackView>(fields);
    stack->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stack->setSpacing(16);
    stack->setDistribution(platform::UIStackViewDistribution::fillEqually);
    // The row is 240 wide because four fields of 48 and three gaps of 16 make 192 + 48. The x
    // position centres it: a screen 320 wide gives (320 - 240) / 2 = 40. A change to field size or
    // spacing has to change this width too.
    nibparts::add(*root, stack, CGRect{(width - 240) / 2, 176, 240, 48}, "verify.codes");
    auto error = nibparts::add(*root, nibparts::label(UIFont::systemFont(12), palette::red, 1),
                               CGRect{24, 236, width - 48, 18}, "verify.error");
    error->setText("The code is not valid, please try again");
    auto timer = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::lightGray(), 1),
                               CGRect{24, 270, width - 48, 24}, "verify.timer");
    // Stands until the first tick, one second in, which writes 01:00 again.
    timer->setText("Resend code 01:00");

    if (screen != nullptr) {
        // The outlets are weak references, so after this function returns the views live on
        // through the returned root, not through the controller's outlets.
        VerifyOutlets outlets;
        outlets.lblNumberPhone = instruction.get();
        outlets.stackViewCode = stack.get();
        for (std::size_t index = 0; index < outlets.tfCodes.size(); ++index) {
            // The cast back holds because each element of `fields` came from codeField; adding
            // another kind of view to that list would break it.
            outlets.tfCodes[index] = static_cast<platform::UITextField*>(fields[index].get());
        }
        outlets.lblVerification = error.get();
        outlets.lblTimer = timer.get();
        screen->connect(std::move(outlets));
    }
    return {root};
}

} // namespace

void registerVerifyNib() {
    // The controller's constructor calls this each time, so the check keeps later screens from
    // registering the name again.
    if (!platform::UINib::exists("VerifyViewController")) {
        platform::UINib::registerNib("VerifyViewController", makeVerifyViews);
    }
}

} // namespace orvo
