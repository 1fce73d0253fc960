/*
 * Gives a text field a length limit, a keyboard toolbar with a closing button, a drop-down arrow
 * and a white underline. The limit is kept outside the field, in a table keyed by the object, and
 * fixWithTextField looks it up again whenever an editing change fires. The other helpers set the
 * field up once, from its state at the time of the call.
 */
#include "Extension/Extension+UITextField.hpp"

#include "Extension/Extension+String.hpp"
#include "Extension/ObjectTable.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/uikit/UIToolbar.hpp"

namespace orvo {

using namespace platform;

namespace {

ObjectTable<int>& maxLengths() {
    static ObjectTable<int> table;
    // The static flag ties the registration to the first use of the table, so later calls don't
    // register the reset again.
    [[maybe_unused]] static const bool resets =
        platform::resetWithMainLoop([] { table = ObjectTable<int>{}; });
    return table;
}

} // namespace

int maxLength(const UITextField& field) {
    const int* stored = maxLengths().find(field);
    return stored ? *stored : 3;
}

void setMaxLength(UITextField& field, int length) {
    maxLengths().set(field, length);
    // The action captures no length: it reads the table when it fires, so the limit set last
    // applies.
    field.addAction(editingChanged, [](UIControl& sender) {
        if (auto* changed = dynamic_cast<UITextField*>(&sender))
            fixWithTextField(*changed);
    });
}

void fixWithTextField(UITextField& field) {
    if (field.text().empty())
        return;
    field.setText(truncatedTo(field.text(), maxLength(field)));
}

void addDoneButtonOnKeyboard(UITextField& field) {
    auto toolbar = std::make_shared<UIToolbar>();
    toolbar->setBarStyle(UIBarStyle::defaultStyle);
    toolbar->setBarTintColor(UIColor::white());
    toolbar->setTranslucent(false);
    auto space = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::flexibleSpace);
    auto done = std::make_shared<UIBarButtonItem>(localizedString(Bundle::main(), "picker.done"),
                                                  UIBarButtonItemStyle::done);
    // The field holds the toolbar, which holds this button and its action; a strong reference back
    // to the field would close an ownership cycle.
    WeakRef<UITextField> target(&field);
    done->setAction([target](UIBarButtonItem&) {
        if (UITextField* f = target.get())
            doneButtonAction(*f);
    });
    done->setTitleTextAttributes({std::nullopt, UIColor::black(), std::nullopt}, normal);
    toolbar->setItems({space, done});
    toolbar->setBackgroundColor(UIColor::white());
    toolbar->setUserInteractionEnabled(true);
    toolbar->sizeToFit();
    field.setInputAccessoryView(toolbar);
}

void doneButtonAction(UITextField& field) {
    field.resignFirstResponder();
}

void setDropdownRightView(UITextField& field) {
    auto button = std::make_shared<UIButton>(UIButtonType::custom);
    button->setImage(UIImage::named("ic_dropdown"), normal);
    button->setImageEdgeInsets({0, -16, 0, 0});
    button->setFrame({5, 5, 25, 25});
    field.setRightView(button);
    field.setRightViewMode(UITextFieldViewMode::always);
}

void addWhiteUnderline(UITextField& field) {
    auto line = CALayer::make();
    line->setBackgroundColor(UIColor::white());
    CGRect f = field.frame();
    line->setFrame({0, f.height() - 1, f.width() - 8, 1});
    field.layer()->addSublayer(line);
    field.setBorderStyle(UITextBorderStyle::none);
}

} // namespace orvo
