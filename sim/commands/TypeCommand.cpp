#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace orvo::sim {
namespace {

// The keys a person presses for `text`: one a character (a UTF-8 sequence each; a stray byte
// stands alone).
std::vector<std::string> keys(std::string_view text) {
    std::vector<std::string> pressed;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        std::size_t end = at + 1;
        while (end < text.size() && end < at + length &&
               (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        pressed.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return pressed;
}

// The field or text view being edited, held as the view it is (a key may close its screen).
struct Editor {
    std::shared_ptr<platform::UIView> held;
    platform::UITextField* field = nullptr;
    platform::UITextView* view = nullptr;

    static Editor focused() {
        using namespace platform;
        UIWindow* window = UIApplication::shared().keyWindow();
        UIResponder* responder = window ? window->firstResponder() : nullptr;
        Editor editor{nullptr, dynamic_cast<UITextField*>(responder), dynamic_cast<UITextView*>(responder)};
        if (editor.field)
            editor.held = editor.field->shared_from_this();
        else if (editor.view)
            editor.held = editor.view->shared_from_this();
        return editor;
    }
    bool found() const { return field || view; }
    std::string text() const { return field ? field->text() : view->text(); }
    void press(const std::string& key) const { field ? field->insertText(key) : view->insertText(key); }
    void deleteBackward() const { field ? field->deleteBackward() : view->deleteBackward(); }
};

} // namespace

// Each key goes to the field being edited when it is pressed, as on the phone: a code field that
// moves on to the next one after a digit gets the next digit there.
CommandResult typeCommand(CommandContext&, const std::string& argument) {
    if (!Editor::focused().found())
        return CommandResult::failure("no text field is being edited");
    const std::vector<std::string> pressed = keys(unquote(argument));
    std::size_t taken = 0;
    for (const std::string& key : pressed) {
        Editor editor = Editor::focused();
        if (!editor.found())
            break;
        const std::string before = editor.text();
        editor.press(key);
        taken += editor.text() != before;
    }
    settleScreen();
    if (taken < pressed.size())
        return CommandResult::ok("the field took " + std::to_string(taken) + " of " +
                                 std::to_string(pressed.size()) + " characters");
    return CommandResult::ok();
}

CommandResult clearCommand(CommandContext&, const std::string&) {
    Editor editor = Editor::focused();
    if (!editor.found())
        return CommandResult::failure("no text field is being edited");
    // One delete a character, as a person holds the key; a field that refuses a delete stops it.
    for (std::size_t left = keys(editor.text()).size(); left > 0 && !editor.text().empty(); --left) {
        const std::string before = editor.text();
        editor.deleteBackward();
        if (editor.text() == before)
            break;
    }
    settleScreen();
    if (!editor.text().empty())
        return CommandResult::ok("the field kept \"" + editor.text() + "\"");
    return CommandResult::ok();
}

} // namespace orvo::sim
