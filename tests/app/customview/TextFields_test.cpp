/*
 * Pins down the geometry, colours, side views and typing rules of the text field classes, and of
 * the free functions that extend a plain UITextField. Tests that type or use the keyboard go
 * through editedField; the others build a field directly and ask it for rectangles, or call draw
 * or layoutIfNeeded themselves. Parts of the look are put in place at creation, others at drawing
 * or at layout, so which of these a test triggers is part of what it checks.
 */
#include "Classes/CustomView/CustomProfileTextField.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldClearButton.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/DesignableUITextField.hpp"
#include "Classes/CustomView/EmojiTextField.hpp"
#include "Classes/CustomView/PhoneNumberTextField.hpp"
#include "Extension/Extension+UITextField.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIToolbar.hpp"

#include "TestPaths.hpp"
#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class TextFields : public KitFixture {
protected:
    // A field being edited in a visible window.
    template <class Field> std::shared_ptr<Field> editedField(const CGRect& frame = {16, 100, 300, 44}) {
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        auto field = std::make_shared<Field>(frame);
        screen->view()->addSubview(field);
        field->becomeFirstResponder();
        return field;
    }
};

const UIColor borderGrey = UIColor::rgb255(143, 143, 143);

TEST_F(TextFields, MaxLengthDefaultsToThreeWithoutLimitingTyping) {
    auto field = editedField<UITextField>();
    // The 3 is what the getter reports when no limit was set. It is not enforced: all 11
    // characters below stay.
    EXPECT_EQ(maxLength(*field), 3);
    field->insertText("hello world");
    EXPECT_EQ(field->text(), "hello world");
}

TEST_F(TextFields, MaxLengthCutsPastedAndTypedTextByPerceivedCharacters) {
    auto field = editedField<UITextField>();
    setMaxLength(*field, 10);
    // Fifteen characters arrive in one go and the first ten are kept, so the cut is made at the
    // end of the text.
    field->insertText("123456789012345");
    EXPECT_EQ(field->text(), "1234567890");
    field->insertText("x");
    EXPECT_EQ(field->text(), "1234567890");
    // Emptied before the limit changes, so the old ten characters play no part in the next check.
    field->setText("");
    setMaxLength(*field, 2);
    // Each flag is made of two code points, so the text has five code points but three perceived
    // characters. A limit of 2 keeps both flags whole; counting code points would keep just one.
    field->insertText("\U0001F1EE\U0001F1E9\U0001F1EF\U0001F1F5!"); // two flags and a mark
    EXPECT_EQ(field->text(), "\U0001F1EE\U0001F1E9\U0001F1EF\U0001F1F5");
}

// Expected right-hand insets for a clear-button mode: 28 where the button can be visible in that
// state, 16 where it cannot.
struct InsetCase {
    UITextFieldViewMode mode;
    CGFloat textRight;    // distance of the text rectangle's end from the right edge
    CGFloat editingRight; // the same for the editing rectangle
};

TEST_F(TextFields, RectanglesLeaveRoomForTheClearButton) {
    // The two rectangles answer for different states. With whileEditing the button shows during
    // editing, so the editing rectangle gives up 28 and the resting one 16; unlessEditing is the
    // reverse.
    const InsetCase cases[] = {
        {UITextFieldViewMode::whileEditing, 16, 28},
        {UITextFieldViewMode::always, 28, 28},
        {UITextFieldViewMode::never, 16, 16},
        {UITextFieldViewMode::unlessEditing, 28, 16},
    };
    const CGRect bounds{0, 0, 300, 44};
    for (const auto& c : cases) {
        CustomTextField field(bounds);
        field.setClearButtonMode(c.mode);
        // 284 is the width of 300 less the left inset of 16. With the mode always, 28 more go,
        // which leaves 256 points from 16 to 272.
        EXPECT_EQ(field.textRect(bounds), (CGRect{16, 0, 284 - c.textRight, 44}));
        EXPECT_EQ(field.placeholderRect(bounds), field.textRect(bounds));
        EXPECT_EQ(field.editingRect(bounds), (CGRect{16, 0, 284 - c.editingRight, 44}));
        CustomProfileTextField profile(bounds);
        profile.setClearButtonMode(c.mode);
        // The profile field has no margins of its own: it uses the full 300, or 272 when the clear
        // button needs room.
        EXPECT_EQ(profile.textRect(bounds), (CGRect{0, 0, 300.0 - (c.textRight == 28 ? 28 : 0), 44}));
        EXPECT_EQ(profile.editingRect(bounds), (CGRect{0, 0, 300.0 - (c.editingRight == 28 ? 28 : 0), 44}));
    }
}

TEST_F(TextFields, BordersAreMadeAtCreationWithTheInitialValues) {
    CustomTextField field({0, 0, 300, 44});
    EXPECT_EQ(field.layer()->borderColor(), borderGrey);
    EXPECT_EQ(field.layer()->borderWidth(), 0.5);
    EXPECT_EQ(field.layer()->cornerRadius(), 5);
    EXPECT_EQ(field.layer()->backgroundColor(), UIColor::clear());
    field.borderW = 2; // stored only
    EXPECT_EQ(field.layer()->borderWidth(), 0.5);
    // Unlike the plain assignment above, this writes the stored values and the layer together.
    field.configureBorder(UIColor::clear(), 0, 0);
    EXPECT_EQ(field.cornerR, 0);
    EXPECT_EQ(field.layer()->borderWidth(), 0);

    CustomTextFieldPassword password({0, 0, 300, 44});
    EXPECT_TRUE(password.isSecureTextEntry());
    EXPECT_EQ(password.layer()->borderColor(), borderGrey);
    // The toggle is 25 wide and ends at 295, five points short of the right edge.
    EXPECT_EQ(password.rightViewRect({0, 0, 300, 44}), (CGRect{270, 0, 25, 44}));
    // 25 points hold a picture, not a word.
    auto& toggle = password.toggleButton();
    EXPECT_FALSE(toggle.currentTitle());
    ASSERT_NE(toggle.currentImage(), nullptr);
    EXPECT_EQ(toggle.currentImage()->name(), "ic_password_show");
    // One tap flips the secure entry and the picture together. The picture names what a tap will
    // do: "show" while the text is hidden.
    toggle.sendActions(touchUpInside);
    EXPECT_FALSE(password.isSecureTextEntry());
    ASSERT_NE(toggle.currentImage(), nullptr);
    EXPECT_EQ(toggle.currentImage()->name(), "ic_password_hide");
}

TEST_F(TextFields, PhoneCodeViewsAreHiddenAgainAtEveryDraw) {
    CustomTextField field({0, 0, 300, 44});
    // Drawing is what installs the left and right views here, so they are compared after it.
    field.draw(field.bounds());
    EXPECT_EQ(field.leftView(), field.leftPaddingView());
    EXPECT_EQ(field.rightView(), field.rightLeftView());
    EXPECT_TRUE(field.rightLeftView()->isHidden());
    ASSERT_EQ(field.rightLeftView()->subviews().size(), 3u);
    // The last subview lies on top of its siblings.
    EXPECT_EQ(field.rightLeftView()->subviews().back(), field.btnCode()) << "the button takes the taps";
    EXPECT_EQ(field.imgDropdown()->frame().origin.y, 14);
    EXPECT_EQ(field.phoneCode()->text(), "ID");
    // Setting the flag does not unhide anything by itself, so the test shows both views by hand.
    // The next draw hides the right one again although the flag is true; code that wants it
    // visible has to unhide it after drawing.
    field.isPhoneNumberAvailable = true;
    field.leftPaddingView()->setHidden(!field.isPhoneNumberAvailable);
    field.rightLeftView()->setHidden(!field.isPhoneNumberAvailable);
    field.draw(field.bounds());
    EXPECT_TRUE(field.rightLeftView()->isHidden());
    field.layoutIfNeeded();
    EXPECT_TRUE(field.rightLeftView()->isHidden()) << "the field's layout leaves the app's flag alone";
    // 70 points wide and flush with the right edge: 300 - 70 = 230.
    EXPECT_EQ(field.rightViewRect({0, 0, 300, 44}), (CGRect{230, -1.5, 70, 44}));
}

TEST_F(TextFields, PhoneNumberFieldLineStartsAfterThePicker) {
    // The field is made through a coder because creation from a frame ends the process, as the
    // death test below expects.
    PhoneNumberTextField field(NSCoder{{0, 0, 300, 44}});
    field.draw(field.bounds());
    // The line takes the remaining width, 300 - 60 = 240, and its half point of height ends at the
    // bottom edge, 44.
    EXPECT_EQ(field.bottomLineView()->frame(), (CGRect{60, 43.5, 240, 0.5}));
    EXPECT_FALSE(field.rightLeftView()->isHidden());
    // The pattern is a regular expression, so the parentheses of the message are escaped.
    EXPECT_DEATH(PhoneNumberTextField::makeInCode({0, 0, 300, 44}),
                 "init\\(frame:\\) has not been implemented");
}

TEST_F(TextFields, PhoneNumberClearButtonTurnsWhite) {
    PhoneNumberTextField field(NSCoder{{0, 0, 300, 44}});
    field.setClearButtonMode(UITextFieldViewMode::always);
    ASSERT_NE(field.clearButton(), nullptr);
    // A grey picture is put in for the highlighted state first, so that layout has something to
    // turn white.
    field.clearButton()->setImage(UIImage::make({14, 14}, "clear", UIColor::gray()), highlighted);
    field.layoutIfNeeded();
    EXPECT_EQ(field.clearButton()->image(normal)->fillColor(), UIColor::white());
    EXPECT_EQ(field.clearButton()->image(highlighted)->fillColor(), UIColor::white());
}

TEST_F(TextFields, PhoneFieldPlaceholderAndPadding) {
    PhoneTextField field({0, 0, 300, 44});
    field.setPlaceholder("Phone number");
    EXPECT_EQ(field.attributedPlaceholder(), std::nullopt) << "the platform look until a colour is set";
    // Passing no colour is not the same as never calling the setter: it gives the placeholder
    // white.
    field.setPlaceholderColor(std::nullopt);
    EXPECT_EQ(field.attributedPlaceholder()->runs().front().attributes.foregroundColor, UIColor::white());
    field.setTextPadding(12);
    EXPECT_EQ(field.leftView(), field.paddingView());
    EXPECT_EQ(field.paddingView()->frame(), (CGRect{0, 0, 12, 44}));
    field.setBottomLineColor(UIColor::red());
    field.draw(field.bounds());
    EXPECT_EQ(field.bottomLineView()->superview(), &field);
    EXPECT_EQ(field.bottomLineView()->backgroundColor(), UIColor::red());
}

TEST_F(TextFields, ProfileFieldKeepsOneBottomLine) {
    CustomProfileTextField field({0, 0, 300, 44});
    // The frame changes after creation and layout is asked for twice, so a line added anew at
    // layout, or one left at its old place, would show up below.
    field.setFrame({0, 0, 250, 50});
    field.layoutIfNeeded();
    field.layoutIfNeeded();
    int lines = 0;
    for (const auto& subview : field.subviews())
        lines += subview.get() == field.bottomLine();
    EXPECT_EQ(lines, 1);
    // At the new height of 50 the one-point line sits at 49 and spans the new width of 250.
    EXPECT_EQ(field.bottomLine()->frame(), (CGRect{0, 49, 250, 1}));
    EXPECT_EQ(field.bottomLine()->backgroundColor(), borderGrey);
    EXPECT_EQ(field.borderStyle(), UITextBorderStyle::none);
}

TEST_F(TextFields, DesignableFieldIconAndPlaceholderColour) {
    DesignableUITextField field({0, 0, 300, 44});
    field.setPlaceholder("Sort by");
    field.setLeftImage(UIImage::make({20, 20}, "ic_sort"));
    ASSERT_NE(field.leftView(), nullptr);
    EXPECT_EQ(field.leftViewMode(), UITextFieldViewMode::always);
    field.setLeftPadding(8);
    // Compared with the base class's own rectangle, so the test fixes the 8 points added and not
    // where the platform puts the icon.
    EXPECT_EQ(field.leftViewRect(field.bounds()).origin.x,
              field.UITextField::leftViewRect(field.bounds()).origin.x + 8);
    field.setLeftImage(nullptr);
    EXPECT_EQ(field.leftView(), nullptr);
    // Taking the icon away also resets the mode that setting it had changed to always.
    EXPECT_EQ(field.leftViewMode(), UITextFieldViewMode::never);
    EXPECT_EQ(field.attributedPlaceholder()->string(), "Sort by");
    EXPECT_EQ(field.attributedPlaceholder()->runs().front().attributes.foregroundColor, UIColor::lightGray());
}

TEST_F(TextFields, EmojiFieldAsksForTheEmojiKeyboardOnlyWhenThereIsOne) {
    EmojiTextField field({0, 0, 300, 44});
    field.isEmoji = true;
    // Null leaves the choice of keyboard to the system, so the field asks for nothing it cannot
    // get.
    EXPECT_EQ(field.textInputMode(), nullptr) << "no emoji keyboard: the normal one";
    UITextInputMode::setActiveInputModes({"en-US", "emoji"});
    ASSERT_NE(field.textInputMode(), nullptr);
    EXPECT_EQ(field.textInputMode()->primaryLanguage(), "emoji");
    field.isEmoji = false;
    EXPECT_EQ(field.textInputMode(), nullptr);
}

TEST_F(TextFields, ClearButtonIsGrey) {
    auto field = editedField<CustomTextFieldClearButton>();
    field->setClearButtonMode(UITextFieldViewMode::always);
    // The button is looked at after a layout pass, with the mode set to always so that it is
    // there.
    field->layoutIfNeeded();
    ASSERT_NE(field->clearButton(), nullptr);
    EXPECT_EQ(field->clearButton()->tintColor(), UIColor::rgb255(145, 145, 145));
}

TEST_F(TextFields, DoneToolbarClosesTheKeyboard) {
    std::string error;
    // The app's own resources become the main bundle before the toolbar is made, whose button is
    // expected to read "Done".
    auto app = Bundle::load(std::string(ORVO_SOURCE_DIR) + "/Orvo/Resources", error);
    ASSERT_TRUE(app) << error;
    Bundle previous = Bundle::main();
    Bundle::setMain(*app);
    auto field = editedField<UITextField>();
    addDoneButtonOnKeyboard(*field);
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(field->inputAccessoryView());
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->items().size(), 2u);
    EXPECT_EQ(toolbar->items()[1]->title(), "Done");
    EXPECT_TRUE(field->isFirstResponder());
    // Runs the item's action without a tap; its effect is that the field gives up first responder,
    // which closes the keyboard.
    toolbar->items()[1]->performAction();
    EXPECT_FALSE(field->isFirstResponder());
    Bundle::setMain(previous);
}

TEST_F(TextFields, DropdownAndUnderline) {
    UITextField field({0, 0, 200, 40});
    setDropdownRightView(field);
    auto* button = dynamic_cast<UIButton*>(field.rightView().get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->image(normal)->name(), "ic_dropdown");
    EXPECT_EQ(button->frame(), (CGRect{5, 5, 25, 25}));
    addWhiteUnderline(field);
    // The underline is the layer added last. It is one point high at the bottom, 40 - 1 = 39, and
    // 192 wide, eight points short of the field.
    EXPECT_EQ(field.layer()->sublayers().back()->frame(), (CGRect{0, 39, 192, 1}));
    EXPECT_EQ(field.borderStyle(), UITextBorderStyle::none);
}

} // namespace
