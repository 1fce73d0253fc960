#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo::sim {

CommandResult typeCommand(CommandContext&, const std::string& argument) {
    using namespace platform;
    UIWindow* window = UIApplication::shared().keyWindow();
    UIResponder* responder = window ? window->firstResponder() : nullptr;
    std::string text = unquote(argument);
    if (auto* field = dynamic_cast<UITextField*>(responder))
        field->insertText(text);
    else if (auto* view = dynamic_cast<UITextView*>(responder))
        view->insertText(text);
    else
        return CommandResult::failure("no text field is being edited");
    settleScreen();
    return CommandResult::ok();
}

} // namespace orvo::sim
