/*
 * Checks how a text field's editing state, its delegate and its control events depend on each
 * other. The fixture puts one field on a shown screen and sends both the delegate's callbacks and
 * the editingChanged action into a single event list, so their relative order can be compared. The
 * tests then drive the field as a keyboard would and read back its text, its editing state and
 * that list. Typed text takes effect only once becomeFirstResponder has succeeded.
 */
#include "platform/uikit/UITextField.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A delegate that records what it is asked and refuses what it is told to.
class FieldDelegate : public UITextFieldDelegate {
public:
    // The comma operator logs the question first and then yields the configured answer, so a
    // refused request is in the list too.
    bool textFieldShouldBeginEditing(UITextField&) override { return log("shouldBegin"), allowBegin; }
    void textFieldDidBeginEditing(UITextField&) override { log("didBegin"); }
    bool textFieldShouldEndEditing(UITextField&) override { return log("shouldEnd"), allowEnd; }
    void textFieldDidEndEditing(UITextField&) override { log("didEnd"); }
    bool shouldChangeCharacters(UITextField&, TextRange range, const std::string& replacement) override {
        log("change " + std::to_string(range.location) + "+" + std::to_string(range.length) + " '" +
            replacement + "'");
        // Refusing anything that contains an 'x' lets one test mix accepted and refused input
        // without touching a flag. A deletion has an empty replacement and so passes.
        return replacement.find('x') == std::string::npos;
    }
    bool textFieldShouldReturn(UITextField&) override { return log("shouldReturn"), true; }

    void log(const std::string& event) { events.push_back(event); }

    std::vector<std::string> events;
    bool allowBegin = true;
    bool allowEnd = true;
};

class TextField : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        field = std::make_shared<UITextField>(CGRect{20, 100, 200, 40});
        field->setDelegate(&delegate);
        field->addAction(editingChanged, [this](UIControl&) { delegate.log("editingChanged"); });
        screen->view()->addSubview(field);
    }

    FieldDelegate delegate;
    std::shared_ptr<UITextField> field;
};

TEST_F(TextField, TypingOnlyReachesTheFieldBeingEdited) {
    field->insertText("abc");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(TextField, TypingGoesThroughTheDelegate) {
    ASSERT_TRUE(field->becomeFirstResponder());
    field->insertText("ab");
    field->insertText("x");
    field->insertText("c");
    EXPECT_EQ(field->text(), "abc");
    // After 'ab' the insertion point is 2. The refused 'x' changes no text, so 'c' is asked about
    // at 2 again, and no editingChanged follows the 'x'.
    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"shouldBegin", "didBegin", "change 0+0 'ab'", "editingChanged",
                                        "change 2+0 'x'", "change 2+0 'c'", "editingChanged"}));
}

TEST_F(TextField, DeletingRemovesOneUserPerceivedCharacter) {
    field->becomeFirstResponder();
    field->insertText("a\xF0\x9F\x87\xAE\xF0\x9F\x87\xA9"); // "a" and a flag made of two code points
    delegate.events.clear();
    field->deleteBackward();
    EXPECT_EQ(field->text(), "a");
    // Ranges count UTF-8 bytes: the flag starts at 1, after the one-byte "a", and its two code
    // points take 4 bytes each, which gives 8.
    EXPECT_EQ(delegate.events.front(), "change 1+8 ''");
}

TEST_F(TextField, SettingTextFromCodeAsksNobody) {
    field->setText("preset");
    EXPECT_EQ(field->text(), "preset");
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(TextField, TheDelegateMayKeepTheFieldFromEditingOrFromEnding) {
    delegate.allowBegin = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    delegate.allowBegin = true;
    ASSERT_TRUE(field->becomeFirstResponder());
    delegate.allowEnd = false;
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    delegate.allowEnd = true;
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(delegate.events.back(), "didEnd");
}

TEST_F(TextField, ReturnEndsEditingOnlyWhenSomethingListensForIt) {
    field->becomeFirstResponder();
    // The delegate answers true to textFieldShouldReturn, yet the field goes on editing because no
    // editingDidEndOnExit action is registered so far.
    field->simulateReturn();
    EXPECT_TRUE(field->isEditing());
    int exits = 0;
    field->addAction(editingDidEndOnExit, [&](UIControl&) { ++exits; });
    field->simulateReturn();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TextField, OnlyOneFieldEditsAtATime) {
    auto other = std::make_shared<UITextField>(CGRect{20, 200, 200, 40});
    field->superview()->addSubview(other);
    field->becomeFirstResponder();
    other->becomeFirstResponder();
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(window->firstResponder(), other.get());
}

TEST(TextFieldOffScreen, AFieldOutsideAWindowCannotEdit) {
    // This case has no fixture, so it calls resetUIKit itself; the field is never added to a view.
    support::resetUIKit();
    UITextField field;
    EXPECT_FALSE(field.becomeFirstResponder());
}

} // namespace
