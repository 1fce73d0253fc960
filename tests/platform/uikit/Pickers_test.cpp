/*
 * Turns picker wheels, a date picker and text fields with custom input views by simulated taps and
 * picks, and checks what they select, report and show. The wheels draw their rows from a data
 * source that the tests change on the way, and a reload makes the picker take up the new counts.
 * Changes made by a simulated user are reported to the delegate or the control's actions, while
 * those made in code are not. The fixture supplies a window with an empty screen and fixes the
 * time zone, so dates read the same on every machine.
 */
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIDatePicker.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIPickerView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIToolbar.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Two wheels: colours (3 rows) and sizes (0 rows until filled); records what it is told.
class Wheels : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    int numberOfComponents(UIPickerView&) override { return 2; }
    // The counts follow the fields at the moment of the call, so a test that edits colours or
    // sizes must reload the picker before it relies on the new rows.
    int numberOfRows(UIPickerView&, int component) override {
        return component == 0 ? static_cast<int>(colours.size()) : sizes;
    }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int component) override {
        // A colour row is used directly as an index, so it must be below the count given by
        // numberOfRows; a picker that asked with a count from before the list shrank would read
        // past its end.
        return component == 0 ? colours[static_cast<std::size_t>(row)] : "size " + std::to_string(row);
    }
    void didSelectRow(UIPickerView&, int row, int component) override {
        picked.push_back(std::to_string(component) + ":" + std::to_string(row));
    }

    std::vector<std::string> colours{"Red", "Green", "Blue"};
    int sizes = 0;
    std::vector<std::string> picked;
};

// The contrast of a colour laid over white (WCAG relative luminance).
double contrastOnWhite(const UIColor& colour) {
    // Each channel is first mixed with white by its alpha and then made linear. Black at alpha 0.5
    // gives 0.5 in each channel, a luminance of about 0.214 and a contrast of 1.05 / 0.264, just
    // under 4. The 1.05 is white's luminance of 1 plus the same 0.05 offset.
    const auto channel = [&](double value) {
        const double over = value * colour.alpha() + (1 - colour.alpha());
        return over <= 0.03928 ? over / 12.92 : std::pow((over + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * channel(colour.redComponent()) +
                             0.7152 * channel(colour.greenComponent()) +
                             0.0722 * channel(colour.blueComponent());
    return 1.05 / (luminance + 0.05);
}

class Pickers : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        // The zone is shared by the whole process, so TearDown has to put it back or later tests
        // would read their dates in UTC.
        TimeZone::setCurrent(TimeZone::utc());
        screen = std::make_shared<UIViewController>();
        show(screen);
    }
    void TearDown() override {
        TimeZone::resetCurrent();
        UIKitFixture::TearDown();
    }

    // The text must fit the pattern exactly, since the parsed date is taken without a check. The
    // formatter is made anew on each call, after SetUp has set the zone.
    static Date day(const std::string& text) { return *DateFormatter("yyyy-MM-dd HH:mm").date(text); }
    static std::string shown(Date date) { return DateFormatter("yyyy-MM-dd HH:mm").string(date); }

    std::shared_ptr<UIViewController> screen;
};

TEST_F(Pickers, AWheelShowsRowsAroundItsSelectionAndATapTurnsIt) {
    Wheels wheels;
    auto picker = std::make_shared<UIPickerView>();
    picker->setDataSource(&wheels);
    picker->setDelegate(&wheels);
    screen->view()->addSubview(picker);
    screen->view()->layoutIfNeeded();

    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->selectedRow(0), 0);
    EXPECT_EQ(picker->selectedRow(1), -1) << "a wheel without rows has no selection";
    ASSERT_NE(ViewQuery::find("Green"), nullptr);

    TapSimulator::tap(*ViewQuery::find("Blue"));
    EXPECT_EQ(picker->selectedRow(0), 2);
    // Component first, then row: "0:2" is Blue, the third row of the colour wheel.
    EXPECT_EQ(wheels.picked, std::vector<std::string>{"0:2"});

    picker->selectRow(0, 0, false);
    EXPECT_EQ(picker->selectedRow(0), 0);
    EXPECT_EQ(wheels.picked.size(), 1u) << "a selection made in code tells nobody";

    picker->simulateSelect(7, 0);
    EXPECT_EQ(picker->selectedRow(0), 0) << "a row that does not exist cannot be turned to";

    // Every row shown reads at 3:1 or better on the wheel's white, the dimmed outer rows too.
    wheels.sizes = 5;
    picker->reloadAllComponents();
    // With the middle one of five rows selected, two rows lie on either side, so the outermost,
    // dimmed ones are on show and can be found by title.
    picker->selectRow(2, 1, false);
    picker->layoutIfNeeded();
    for (const char* title : {"size 0", "size 1", "size 2", "size 3", "size 4"}) {
        SCOPED_TRACE(title);
        auto* row = dynamic_cast<UILabel*>(ViewQuery::find(title));
        ASSERT_NE(row, nullptr);
        EXPECT_GE(contrastOnWhite(row->textColor()), 3.0);
    }
    picker->selectRow(0, 1, false);

    wheels.colours = {"Red"};
    wheels.sizes = 4;
    // Row 2 is asked for when the source has just one colour left. After the reload the selection
    // must be back inside the new range, at row 0, while the size wheel stays on the row 0 chosen
    // before.
    picker->selectRow(2, 0, false);
    picker->reloadAllComponents();
    picker->layoutIfNeeded();
    EXPECT_EQ(picker->selectedRow(0), 0);
    EXPECT_EQ(picker->selectedRow(1), 0);
    EXPECT_EQ(ViewQuery::find("Green"), nullptr);
    EXPECT_NE(ViewQuery::find("size 2"), nullptr);
}

TEST_F(Pickers, TheDateWheelTurnsByFieldWithinItsLimits) {
    auto picker = std::make_shared<UIDatePicker>();
    picker->setDatePickerMode(UIDatePickerMode::date);
    std::vector<std::string> changes;
    picker->addAction(valueChanged, [&](UIControl&) { changes.push_back(shown(picker->date())); });
    picker->setMaximumDate(day("2026-03-15 10:00"));
    picker->setDate(day("2024-01-31 09:30"));
    EXPECT_TRUE(changes.empty()) << "a date set in code sends nothing";
    screen->view()->addSubview(picker);
    screen->view()->layoutIfNeeded();

    UIPickerView& wheels = picker->wheels();
    // The wheels are day, month and year in that order. Row r of the year wheel stands for 1900 +
    // r, so the last of the 127 rows is 2026.
    EXPECT_EQ(wheels.numberOfRows(2), 2026 - 1900 + 1) << "no year after the maximum";
    wheels.simulateSelect(1, 1);           // February: the 31st pins to the 29th
    wheels.simulateSelect(2026 - 1900, 2); // 2026: February 28th
    wheels.simulateSelect(3, 1);           // April 2026 is after the maximum
    wheels.simulateSelect(4, 0);           // the 5th
    // April 28th, 2026 at 09:30 is past the maximum, so the picker takes the maximum itself, time
    // of day included. That is why the hour changes from 09:30 to 10:00 and the next turn starts
    // from March.
    EXPECT_EQ(changes, (std::vector<std::string>{"2024-02-29 09:30", "2026-02-28 09:30", "2026-03-15 10:00",
                                                 "2026-03-05 10:00"}));
    EXPECT_EQ(wheels.selectedRow(0), 4);
    // Row 2 is March: the month wheel has gone back from the April row it was turned to, so the
    // wheels agree with the limited date.
    EXPECT_EQ(wheels.selectedRow(1), 2);

    // A pick past the maximum ends on the maximum too. From there the tap on 2024, two rows above
    // 2026, changes the year and keeps March 15th, 10:00.
    picker->simulatePick(day("2030-01-01 00:00"));
    EXPECT_EQ(changes.back(), "2026-03-15 10:00");
    TapSimulator::tap(*ViewQuery::find("2024"));
    EXPECT_EQ(changes.back(), "2024-03-15 10:00");
}

TEST_F(Pickers, AFieldsInputViewShowsAlongTheWindowsBottomWhileItEdits) {
    auto field = std::make_shared<UITextField>(CGRect{20, 100, 200, 40});
    auto other = std::make_shared<UITextField>(CGRect{20, 160, 200, 40});
    auto wheel = std::make_shared<UIPickerView>(CGRect{0, 0, 320, 130});
    auto bar = std::make_shared<UIToolbar>(CGRect{0, 0, 320, 44});
    field->setInputView(wheel);
    field->setInputAccessoryView(bar);
    // This field has an accessory bar but no input view, so it edits with the system keyboard.
    other->setInputAccessoryView(std::make_shared<UIToolbar>(CGRect{0, 0, 320, 44}));
    screen->view()->addSubview(field);
    screen->view()->addSubview(other);
    EXPECT_EQ(wheel->superview(), nullptr);

    TapSimulator::tap(*field);
    const CGRect area = window->bounds();
    EXPECT_EQ(wheel->superview(), window.get());
    // The wheel keeps its height of 130 but is stretched from 320 points to the window's width.
    // The bar rests on top of it, so its own top is 130 + 44 = 174 points above the bottom.
    EXPECT_EQ(wheel->frame(), (CGRect{0, area.maxY() - 130, area.width(), 130}));
    EXPECT_EQ(bar->frame(), (CGRect{0, area.maxY() - 174, area.width(), 44}));
    EXPECT_EQ(window->subviews().back().get(), bar.get()) << "in front of the screen";

    TapSimulator::tap(*other);
    EXPECT_EQ(wheel->superview(), nullptr) << "another field took over";
    EXPECT_EQ(bar->superview(), nullptr);
    EXPECT_EQ(other->inputAccessoryView()->superview(), nullptr) << "the keyboard is not drawn";

    // Editing starts again here so that leaving the window, and not another field, is what takes
    // the wheel away.
    ASSERT_TRUE(field->becomeFirstResponder());
    field->removeFromSuperview();
    EXPECT_EQ(wheel->superview(), nullptr) << "a field that leaves its window stops editing";

    screen->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    field->removeFromSuperview();
    // Drops the test's own hold on the field after it has left the window. The wheel is still held
    // here, so its superview can be read once the field's reference is gone.
    field.reset();
    EXPECT_EQ(wheel->superview(), nullptr);
}

} // namespace
